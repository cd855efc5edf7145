/*
 * Fills three camp popups from the player's camp record and the static tables. The bowl and the
 * tower follow one cycle: show() wires the buttons and listeners and draws once, a button only
 * sends a request through CampProxy, and the event that reports the change calls update() to
 * redraw. Nothing is changed locally when a button is tapped. The ranking is instead drawn once
 * per show() from the list already held in the player's camp data.
 */
#include "features/camp/camp_buildings.h"

#include <fmt/core.h>

#include "common/controls/list_screen.h"
#include "common/display/player_row.h"
#include "common/display/requirement_label.h"
#include "common/popups/go_charge.h"
#include "data/camp_rows.h"
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/pictures.h"
#include "data/tables.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_camp.h"
#include "model/role_items.h"
#include "proxy/camp_proxy.h"
#include "proxy/friend_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

// Panels are numbered from 1 in the layout while the table lists start at 0, hence the panel - 1
// in both update() methods.
constexpr int kItemPanels = 3;

std::string panelName(int panel) {
  return fmt::format("pnl_item_{}", panel);
}

/// Shows the item on the panel, or leaves the panel as it is when the table has no such item.
bool showItemOn(Widget& panel, const Tables& tables, int itemId) {
  const ItemRow* item = tables.BasicItems.find(itemId);
  if (!item) return false;
  showIcon(panel.find("item_bg"), *item);
  panel.setText("lbl_name", item->name);
  panel.setTextColor("lbl_name", gradeColor(item->grade));
  panel.setVisible(true);
  return true;
}

}  // namespace

ccCampJubaopen::ccCampJubaopen(Client& client) : Popup(client, "brisko/camp_jubaopen_ui.json", {.z = z_order::kBars}) {}

void ccCampJubaopen::show() {
  if (!open()) return;
  ui().onTap("btn_get", [this] { get<CampProxy>().jubaopen_get(); });
  ui().onTap("btn_upgrade", [this] { upgrade(); });
  listen<BowlUpgraded>([this] { update(); });
  listen<BowlCollected>([this] { update(); });
  update();
}

// The present level is read with the index operator and so needs a row, while the next level is
// looked up with find(), whose null marks the top level and shows as "max".
void ccCampJubaopen::update() {
  const CampInfo& camp = player().camp.info;
  const auto& levels = tables().BasicJuBaoPen;
  const JuBaoPenRow& row = levels[camp.jbp_level];
  ui().setText("lbl_level", camp.jbp_level);
  ui().setText("lbl_chanliang", fmt::format("{}/分钟", row.gold));
  // The upgrade's price in ingots; in the tower popup the label of the same name holds silver.
  ui().setText("lbl_gold", row.req_stone);
  const JuBaoPenRow* next = levels.find(camp.jbp_level + 1);
  ui().setText("lbl_amount_next", next ? std::to_string(next->gold) : "max");
  ui().setText("lbl_vip_level", player().role.vip);
  // The highest level that the VIP level allows: VIP 3 gives 3 * 5 = 15.
  ui().setText("lbl_level_0", player().role.vip * kLevelsPerVip);
  ui().setText("lbl_amount", camp.bowlGoldAt(tables(), player().now()));

  const std::vector<RewardObject>& objects = row.reward.objects;
  for (int panel = 1; panel <= kItemPanels; ++panel) {
    Widget& holder = find(panelName(panel));
    // Done before showItemOn, which returns without touching the icon when the item has no row.
    showPictureIn(holder.find("item_bg"), "");
    // With two rewards, panels 1 and 2 take objects 0 and 1, and panel 3 gets null and is hidden.
    const RewardObject* object = panel <= static_cast<int>(objects.size()) ? &objects[panel - 1] : nullptr;
    // The order of the tests matters: the null check guards the type, and the type guards the id,
    // which is looked up as an item. Rewards of other types leave their panel hidden.
    holder.setVisible(object && object->type == ObjectType::kItem && showItemOn(holder, tables(), object->id));
  }
}

void ccCampJubaopen::upgrade() {
  // At VIP 2 the cap is 10, so level 9 still sends the request and level 10 opens the top-up
  // prompt. At VIP 0 the cap is 0 and the prompt is what opens.
  if (player().camp.info.jbp_level < player().role.vip * kLevelsPerVip) return get<CampProxy>().jubaopen_up();
  get<ccGoCharge>().show();
}

ccCampTai::ccCampTai(Client& client) : Popup(client, "brisko/camp_tai_ui.json", {.z = z_order::kBars}) {}

void ccCampTai::show() {
  if (!open()) return;
  ui().onTap("btn_upgrade", [this] { get<CampProxy>().tongquetai_up(); });
  listen<TowerUpgraded>([this] { update(); });
  update();
}

void ccCampTai::update() {
  const int level = player().camp.info.tqt_level;
  const auto& levels = tables().BasicTongQueTai;
  const TongQueTaiRow& row = levels[level];
  ui().setText("lbl_level", level);
  ui().setText("lbl_chanliang", row.honour);
  const TongQueTaiRow* next = levels.find(level + 1);
  ui().setText("lbl_chanliang_0", next ? std::to_string(next->honour) : "max");
  ui().setText("lbl_gold", row.req_gold);

  for (int panel = 1; panel <= kItemPanels; ++panel) {
    Widget& holder = find(panelName(panel));
    showEmptyIcon(holder.find("item_bg"));
    const bool needed = panel <= static_cast<int>(row.req_item.size());
    // The index is evaluated only when needed is true, which keeps it inside the list of
    // materials.
    holder.setVisible(needed && showItemOn(holder, tables(), row.req_item[panel - 1].id));
    // A visible panel implies that the material exists, so the index below relies on this skip.
    if (!holder.isVisible()) continue;
    const ItemNeed& need = row.req_item[panel - 1];
    showRequirement(holder.find("lbl_amount"), player().items.getItemAmountById(need.id), need.amount, kWhite);
  }
}

void ccCampLadder::show() {
  if (!open()) return;
  const auto count = static_cast<int>(player().camp.rank.size());
  // The callback holds its own copy of the ranking, of the same length as count, so at(index)
  // stays in range even if the camp record is replaced later.
  showRows(ui(), "pnl_ladder", count, [this, rank = player().camp.rank](Widget& row, int index) {
    const CampRankEntry& entry = rank.at(index);
    row.setText("lbl_name", entry.char_name);
    row.setText("lbl_level_camp", entry.level);
    row.setText("lbl_ladder", fmt::format("{}位", index + 1));
    row.setText("lbl_level", levelText(entry.player_level));
    Widget& head = row.find("pnl_head");
    // The row's own picture, whether or not a hero wears it; only an icon that the client has no picture of at all
    // shows the default one.
    const HeroRow* hero = tables().BasicHeros.firstWhere([&](const HeroRow& type) { return type.icon == entry.icon; });
    std::string picture = smallPicture(entry.icon);
    if (!head.stage().pictures().exists(picture)) picture = smallPicture(kDefaultIcon);
    // Grade 0 stands in when no hero has this icon.
    showIcon(head, picture, hero ? hero->grade : 0);
    // The guid is copied because entry is only a reference into the callback's list.
    row.onTap("pnl_head", [this, &head, guid = entry.guid] { get<FriendProxy>().look(guid, &head); });
  });
}

}  // namespace tripod
