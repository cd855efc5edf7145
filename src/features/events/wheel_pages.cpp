#include "features/events/wheel_pages.h"

#include <fmt/core.h>

#include "base/json.h"
#include "common/popups/item_info.h"
#include "data/item_rows.h"
#include "data/pictures.h"
#include "data/tables.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "features/events/page_parts.h"
#include "model/activity_config.h"
#include "model/config.h"
#include "model/events.h"
#include "model/player.h"
#include "model/role_items.h"
#include "proxy/activity_proxy.h"
#include "shell/reward_popups.h"

namespace tripod {
namespace {

constexpr int kSlots = 6;
/// The prize ids of the slots follow this one.
constexpr int kPrizeBase = 845;
constexpr int kMoonCakesPerTurn = 5;

}  // namespace

WheelPage::WheelPage(Client& client, Looks looks) : Page(client, std::move(looks)) {}

void WheelPage::create() {
  wheel_.attach(find("img_pan"));
  ui().onTap("btn_go", [this] { go(); });
  fillSlots();
  for (int slot = 1; slot <= kSlots; ++slot) {
    Widget& item = find(fmt::format("item_{}", slot));
    item.setTag(slot);
    item.onTap([this, slot] {
      if (wheel_.isReady()) previewSlot(slot);
    });
  }
}

void WheelPage::update() {
  ui().setText("lbl_amount", player().items.getItemAmountById(price().first));
}

void WheelPage::go() {
  if (!wheel_.isReady()) return;
  const auto [item, amount] = price();
  if (player().items.getItemAmountById(item) < amount) {
    tell(shortText());
    return;
  }
  // The page lasts for the run, and a turn is not the page in sight's alone: its reply turns the plate behind another
  // tab too, and its prize shows when the turn ends while the window of the page is current.
  get<ActivityProxy>().pan(lifetime().bind([this](const Drawn& drawn) { turn(drawn); }));
}

// A reply that finds the window left has only spent the price and brought the gains in; the plate that would have
// shown them went with the window, and so does a turn under way.
void WheelPage::turn(const Drawn& drawn) {
  if (!isBuilt() || !hostIsCurrent()) return;
  update();
  if (drawn.index == 0) return;
  wheel_.turnTo(drawn.index - kPrizeBase, [this, won = drawn.items_list] {
    if (hostIsCurrent()) get<GetItem>().show(won);
  });
}

void MoonPanPage::fillSlots() {
  const Table<int>& items = player().config.pan_item_list;
  for (int slot = 1; slot <= kSlots; ++slot) {
    Widget& item = find(fmt::format("item_{}", slot));
    const int* id = items.find(slot);
    const ItemRow* row = id != nullptr ? tables().BasicItems.find(*id) : nullptr;
    item.setImage(row != nullptr ? smallPicture(row->icon) : "");
    item.setText("lbl_name", row != nullptr ? row->name : "");
  }
}

void MoonPanPage::previewSlot(int slot) {
  const int* id = player().config.pan_item_list.find(slot);
  const ItemRow* row = id != nullptr ? tables().BasicItems.find(*id) : nullptr;
  if (row != nullptr) get<ItemsListWnd>().show(rewardToList(tables(), row->effect), ItemsListWnd::Method::kPreview);
}

std::pair<int, Amount> MoonPanPage::price() const {
  return {kMoonCake, kMoonCakesPerTurn};
}

Json PanPage::wheel() const {
  const ActivityConfig* entry = scheduleOf(player(), Event::kPan);
  return entry != nullptr ? Json::parse(entry->extra).value_or(Json()) : Json();
}

void PanPage::fillSlots() {
  const Json config = wheel();
  ui().setText("lbl_time", periodText(player(), Event::kPan));
  const Json& show = config["show"];
  for (int slot = 1; slot <= kSlots; ++slot) {
    Widget& item = find(fmt::format("item_{}", slot));
    const auto at = static_cast<std::size_t>(slot - 1);
    // A name from the server: the loader finds nothing outside the asset folders.
    const std::string picture = "items/" + show.at(1).at(at).toText() + ".png";
    item.setImage(stage().pictures().exists(picture) ? picture : "");
    item.setText("lbl_name", show.at(2).at(at).toText());
  }
}

void PanPage::previewSlot(int slot) {
  const int id = wheel()["show"].at(0).at(static_cast<std::size_t>(slot - 1)).toInt();
  if (id > 0) get<ccItemInfo>().show(id, 0);
}

std::pair<int, Amount> PanPage::price() const {
  const Json config = wheel();
  return {config["req_item"].toInt(), config["req_amount"].toInt64()};
}

}  // namespace tripod
