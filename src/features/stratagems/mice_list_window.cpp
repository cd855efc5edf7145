/*
 * Shows the lord's stratagem slots with the prices of a draw on one page, and the owned stratagems
 * on the other. The tabs and `onEnter` both switch pages through `catalogChange`, which redraws
 * the page from the player's data. `discount_` has to be set before that, since the slot page
 * prints the prices with it. From here an empty slot leads to the picker, a filled one to its
 * popup, and a row of the list to the upgrade.
 */
#include "features/stratagems/mice_list_window.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "common/controls/list_screen.h"
#include "common/display/info_card.h"
#include "data/pictures.h"
#include "features/stratagems/mice_info.h"
#include "features/stratagems/stratagem_card.h"
#include "features/stratagems/stratagem_params.h"
#include "model/config.h"
#include "model/role_mice.h"
#include "proxy/mice_proxy.h"
#include "shell/float_texts.h"
#include "shell/reward_popups.h"

namespace tripod {
namespace {

// Both numbers serve as tab and as `PageParams` index, so another window can name the page to
// return to.
constexpr int kSlotPage = 0;
constexpr int kListPage = 1;

// Slot 2 gives `img_item_bg_2`; slots count from 1.
std::string slotName(int slot) {
  return "img_item_bg_" + std::to_string(slot);
}

}  // namespace

void MiceListWindow::create(const WindowParams&) {
  tabs_.attach(ui(), [this](int page) { catalogChange(page); });
  for (int slot = 1; slot <= MiceSlots::kCount; ++slot) ui().onTap(slotName(slot), [this, slot] { tapSlot(slot); });
  ui().onTap("btn_btn_open", [this] { get<MiceProxy>().open_mice(MiceDraw::kOne); });
  ui().onTap("btn_open_10", [this] { get<MiceProxy>().open_mice(MiceDraw::kTen); });
  // The slots stay as they are after a draw.
  listen<StratagemsDrawn>([this](const StratagemsDrawn& drawn) {
    if (drawn.gains) showRewards(client(), *drawn.gains);
  });
}

void MiceListWindow::onEnter(const WindowParams& params) {
  // Built anew at each entry, ahead of the page that prints the prices.
  discount_ = Discount(player(), "activity_mice_discount");
  // Any index other than the list's opens the slots.
  catalogChange(params.get<PageParams>().index == kListPage ? kListPage : kSlotPage);
  showBars();
}

void MiceListWindow::catalogChange(int page) {
  tabs_.select(page);
  ui().setVisible("pnl_1", page == kSlotPage);
  ui().setVisible("sv_items", page == kListPage);
  ui().setVisible("pnl_empty", false);
  if (page == kSlotPage) return showSlots();
  showList();
}

// A slot missing from the config yields 0, which leaves it open from the start.
int MiceListWindow::openingLevel(int slot) const {
  const int* level = player().config.mice_open_level.find(slot);
  return level ? *level : 0;
}

void MiceListWindow::showSlots() {
  const MiceSlots& slots = player().mice.equip;
  for (int slot = 1; slot <= MiceSlots::kCount; ++slot) {
    Widget& frame = find(slotName(slot));
    const bool open = player().level() >= openingLevel(slot);
    frame.setVisible("img_lock", !open);
    // A locked slot is not looked up at all. It is drawn like an empty one, without an icon and in
    // the frame of grade 1, with the lock on top.
    const auto stratagem = open ? player().mice.getMiceById(slots.at(slot)) : nullptr;
    frame.setVisible("img_icon", stratagem != nullptr);
    frame.setImage(framePicture(stratagem ? stratagem->info().grade : 1));
    if (stratagem) frame.setImage("img_icon", smallPicture(stratagem->info().icon));
  }
  const DrawPrices& prices = player().config.open_mice_req;
  // Each entry ties a price to its holder and to the label inside it, so that the single and the
  // tenfold draw share the steps below.
  for (const auto& [holder, label, price] :
       {std::tuple{"pnl_price_1", "lbl_stone_1", prices.one}, std::tuple{"pnl_price_10", "lbl_stone_10", prices.ten}}) {
    Widget& pill = find(holder);
    pill.setText(label, numberToText(discount_.of(price)));
    discount_.showBadge(pill, label);
  }
}

void MiceListWindow::showList() {
  // Needs the namespace, because the member of the same name hides the free function here.
  tripod::showList(ui(), player().mice.data, [this](Widget& row, const auto& stratagem) { fillRow(row, stratagem); });
}

void MiceListWindow::fillRow(Widget& row, const std::shared_ptr<cMice>& stratagem) {
  showInfoCard(row, *stratagem);
  showCosts(row, *stratagem);
  // Slotted stratagems look like the others here.
  row.setVisible("lbl_equipment", false);
  // Keeps the id and not the pointer, as the upgrade window looks the stratagem up itself. The
  // page makes its cancel button return to this list.
  row.onTap("btn_enchant", [this, id = stratagem->id()] {
    windows().replaceWindow(kStratagemEnchantWindow, MiceEnchantParams{.id = id, .page = kListPage});
  });
}

// The level is checked first, so a locked slot answers with its opening level whatever it holds.
// If slot 3 opens at level 20, a lord of level 19 gets only the float text.
void MiceListWindow::tapSlot(int slot) {
  Widget& frame = find(slotName(slot));
  if (player().level() < openingLevel(slot)) {
    return floatTexts().showFloatlabel(fmt::format("角色等级{}开启", openingLevel(slot)), &frame);
  }
  const int id = player().mice.equip.at(slot);
  // An id of 0 marks an empty slot, which goes straight to the picker with the slot's number.
  if (id == 0) return windows().replaceWindow(kStratagemSelectWindow, MiceSelectParams{slot}, Leave::kKeep);
  // A slot whose stratagem is not owned looks empty and ignores taps.
  if (const auto stratagem = player().mice.getMiceById(id)) get<ccMiceInfo>().show(stratagem, slot);
}

}  // namespace tripod
