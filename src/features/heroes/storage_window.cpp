/*
 * Lists the player's items, except fragments, and turns a tap into a request, an offer to buy
 * missing keys or a sale. Requests go through send, which sets a lock; the reply redraws the list
 * and shows its popup, and the closing of a popup opens the lock again. What a row offers is
 * decided by item type first and by sale category second, in the same way when the row is drawn
 * and when it is tapped.
 */
#include "features/heroes/storage_window.h"

#include <algorithm>

#include "base/numbers.h"
#include "common/controls/list_screen.h"
#include "common/display/info_card.h"
#include "common/popups/item_buy.h"
#include "common/popups/item_info.h"
#include "data/tables.h"
#include "engine/widgets/button.h"
#include "features/heroes/item_sell.h"
#include "model/player.h"
#include "model/role_items.h"
#include "proxy/items_proxy.h"
#include "proxy/shop_proxy.h"
#include "shell/message_box.h"
#include "shell/reward_popups.h"

namespace tripod {
namespace {

constexpr Amount kTen = 10;

bool isBox(ItemType type) {
  return type == ItemType::kLockedBox || type == ItemType::kBox;
}

bool isUsed(ItemType type) {
  return isBox(type) || type == ItemType::kPill || type == ItemType::kGiftPack;
}

}  // namespace

void StorageWindow::create(const WindowParams&) {
  // The strip has one fixed selection here, so its handler does nothing.
  tabs_.attach(find("pnl_tab"), [](int) {});
  tabs_.select(0);
  // The bag shows the gains itself, so a reply that comes once the player has left it only changes the items. The
  // list is redrawn where it stands.
  listen<BoxesOpened>([this](const BoxesOpened& opened) {
    catalogChange(false);
    showRewards(client(), opened.gains);
  });
  listen<PackOpened>([this](const PackOpened& opened) {
    catalogChange(false);
    showRewards(client(), opened.gains);
    announce("open_libao_success");
  });
  listen<ItemsSold>([this](const ItemsSold& sold) {
    catalogChange(false);
    // A sale can come back without gains; the list is still redrawn, but there is no popup and no
    // announcement.
    if (!sold.gains) return;
    showRewards(client(), *sold.gains);
    announce("open_libao_success");
  });
  listen<PillTaken>([this](const PillTaken& taken) {
    catalogChange(false);
    tell("道具使用成功，获得：" + taken.add_str);
  });
  listen<ItemBought>([this] { catalogChange(false); });
  // Reacts to whichever popup closes, not just to the one with the gains.
  listen<PopupClosed>([this] { locked_ = false; });
}

void StorageWindow::onEnter(const WindowParams& params) {
  params.accept<UpdateParams>();
  showBars();
  // A reply that came while the bag was away showed no popup here, so nothing else would open the lock again, and
  // every use would stay refused for the rest of the run.
  locked_ = false;
  catalogChange(true);
}

void StorageWindow::catalogChange(bool reset) {
  auto stacks = player().items.where([](const cItem& stack) {
    const ItemType type = stack.info().type;
    return type != ItemType::kHeroFragment && type != ItemType::kSkillFragment && stack.amount() > 0;
  });
  std::ranges::stable_sort(stacks, {}, [](const auto& stack) { return stack->info().index; });
  const int count = static_cast<int>(stacks.size());
  // Compares the number of stacks, not the amounts. Opening one of five boxes keeps the place if
  // the number of stacks stays at 12; using up a last item, with 11 stacks left, goes back to the
  // top.
  const Scroll scroll = reset || count != listed_ ? Scroll::kToTop : Scroll::kStay;
  listed_ = count;
  showList(
      ui(), std::move(stacks), [this](Widget& row, const auto& stack) { fillItem(row, stack); }, scroll);
}

void StorageWindow::fillItem(Widget& row, const std::shared_ptr<cItem>& stack) {
  const ItemRow& item = stack->info();
  showTypeCard(row, item);
  row.setText("lbl_amount", numberToText(stack->amount()));
  // Used further down only for items that can't be opened or taken: a pill that is also sellable
  // gets the open caption, and use below treats it as a pill too.
  const bool sellable = player().items.saleCategory(item) == SaleCategory::kSellable;

  auto& use = row.find<Button>("btn_use");
  use.setVisible(isUsed(item.type) || sellable);
  use.setEnabled(isUsed(item.type) || sellable);
  use.setCaptionImage(isUsed(item.type) ? "btn_text_item_open.png" : "btn_text_sell_2.png");
  // Written with this-> because the local button of the same name hides the method.
  use.onTap([this, stack] { this->use(stack); });

  auto& ten = row.find("btn_use_10");
  ten.setVisible(isBox(item.type));
  // With nine boxes the button can be seen but not pressed; with ten it works.
  ten.setEnabled(isBox(item.type) && stack->amount() >= kTen);
  ten.onTap([this, stack] { useTen(stack); });

  row.onTap("img_item_bg", [this, stack] {
    get<ccItemInfo>().show(stack->info().id, player().items.getItemAmountById(stack->info().id));
  });
}

void StorageWindow::use(const std::shared_ptr<cItem>& stack) {
  const ItemRow& item = stack->info();
  if (locked_) return;
  auto& items = get<ItemsProxy>();
  switch (item.type) {
    case ItemType::kLockedBox:
      // A locked box's use_id names its key. Without one the key is offered for sale and nothing
      // is sent, so the lock stays open.
      if (player().items.getItemAmountById(item.use_id) < 1) {
        if (const ItemRow* key = tables().BasicItems.find(item.use_id)) get<ccItemBuy>().show(*key, 1);
        return;
      }
      return send(items.open_hezi(item.id));
    case ItemType::kBox: return send(items.open_hezi(item.id));
    case ItemType::kPill: return send(items.use_danyao(item.id));
    case ItemType::kGiftPack: return send(items.open_libao(item.id));
    default:
      if (player().items.saleCategory(item) == SaleCategory::kSellable) {
        // Only opens a popup, so the lock isn't touched. The amount is looked up anew rather than
        // taken from the row.
        get<ccItemSell>().show(item, player().items.getItemAmountById(item.id));
      }
  }
}

void StorageWindow::useTen(const std::shared_ptr<cItem>& stack) {
  const ItemRow& item = stack->info();
  if (locked_ || !isBox(item.type)) return;
  if (item.type == ItemType::kLockedBox) {
    const Amount keys = player().items.getItemAmountById(item.use_id);
    // Offers just the missing keys: with 7 held, 3 are offered. The number of boxes was already
    // judged when the row was filled.
    if (keys < kTen) {
      if (const ItemRow* key = tables().BasicItems.find(item.use_id)) get<ccItemBuy>().show(*key, kTen - keys);
      return;
    }
  }
  send(get<ItemsProxy>().open_hezi(item.id, BoxCount::kTen));
}

}  // namespace tripod
