/*
 * Shows the two sides of a war fight with each member's health, and starts an attack when an
 * opponent is touched. show() sets up the buttons, the listener and the timer once per opening,
 * then leaves the drawing to update(), which also serves a refresh while the popup is open. The
 * cool-down is computed from the player's info, the config and the clock, so the label and the
 * attack check agree.
 */
#include "features/legion/juntuan_tz_fight.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "common/display/player_row.h"
#include "engine/widgets/table_view.h"
#include "features/legion/juntuan_tz_log.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role_juntuan.h"

namespace tripod {
namespace {

constexpr int kFullBar = 100;

}  // namespace

int warHealthPercent(const WarMember& member) {
  // This return also keeps the division below from a full health of 0.
  if (member.war_out == 1 || member.troop_hp_all <= 0) return 0;
  // In doubles, which no count of pieces or size of number from outside can overflow.
  double left = 0;
  for (const std::string& piece : split(member.troop_hp, " ")) left += static_cast<double>(toInt64(piece));
  // Pieces of "300 200" against a full health of 1000 give 500 * 100 / 1000 = 50. The clamp holds
  // a sum above the full health at 100 and a negative one at 0.
  return clampToInt(std::clamp(left * kFullBar / static_cast<double>(member.troop_hp_all), 0.0, double{kFullBar}));
}

JunTuanTZFight::JunTuanTZFight(Client& client) : Popup(client, "brisko/juntuan_tz_fight_ui.json") {}

void JunTuanTZFight::show(const WarFightList& list) {
  if (!open()) return;
  // fight_ is read at the tap, so the button follows the fight that update() stored last.
  ui().onTap("btn_refresh", [this] { get<JunTuanProxy>().getWarFightList(fight_); });
  ui().onTap("btn_logs", [this] { get<JunTuanTZLog>().open(fight_); });
  ui().onTap("btn_get", [this] { get<JunTuanProxy>().war_get_reward(); });
  listen<LegionWarRewardClaimed>([this] { changeRewardBtn(); });
  every(1, [this] { showCoolDown(); });
  update(list);
  // Draws the label now instead of leaving it to the timer.
  showCoolDown();
}

void JunTuanTZFight::update(const WarFightList& list) {
  fight_ = list.id;
  ui().setText("lbl_left_name", list.a_guild_name);
  ui().setText("lbl_right_name", list.d_guild_name);
  for (const auto& [table, members] : {std::pair{"sv_left", &list.a_list}, {"sv_right", &list.d_list}}) {
    // The row callback owns a copy of the members, because the list is only borrowed for this call
    // and rows may be filled later.
    find<TableView>(table).setRows(
        static_cast<int>(members->size()),
        [this, members = *members](Widget& row, int index) { fillMember(row, members[index]); });
  }
  changeRewardBtn();
}

void JunTuanTZFight::fillMember(Widget& row, const WarMember& member) {
  row.setText("lbl_name", member.char_name);
  row.setText("lbl_power", numberToText(member.power));
  row.setText("lbl_kill", fmt::format("击杀：{}", member.win_times));
  row.setPercent("bar_hp", warHealthPercent(member));
  Widget& head = row.find("pnl_head");
  showHeadByHero(head, tables(), member.hero_id);
  head.setGrey(member.war_out == 1);
  row.onTap([this, member] {
    const auto& info = player().juntuan.info;
    // A touch does nothing on the player's own side or on a member who is out.
    if (!info || member.guild_id == info->id || member.war_out != 0) return;
    // Zero seconds left still counts as cooling down, just as in showCoolDown().
    if (coolDown() >= 0) return tell("战斗还在冷却中！");
    hide();
    get<JunTuanProxy>().fight(member.playerguid);
  });
}

void JunTuanTZFight::changeRewardBtn() const {
  const auto& info = player().juntuan.info;
  const bool saved = info && info->troop_save == 1;
  // The button appears once troop_save is 1 and can be pressed while war_get_reward is 0; after
  // that it stays visible, disabled, with the other caption.
  const bool claimable = saved && info->war_get_reward == 0;
  ui().setVisible("btn_get", saved);
  ui().setEnabled("btn_get", claimable);
  ui().setImage("btn_get/caption_image", claimable ? "btn_text_get.png" : "btn_text_get_2.png");
}

Seconds JunTuanTZFight::coolDown() const {
  const auto& info = player().juntuan.info;
  // With a war_stamp of 1000, a configured 60 and a clock of 1030, 30 seconds are left; at 1061
  // the result is -1 and the fight is open.
  return (info ? info->war_stamp : 0) + player().config.guild_tz_stamp - player().now();
}

void JunTuanTZFight::showCoolDown() const {
  const Seconds left = coolDown();
  ui().setText("lbl_time", left >= 0 ? fmt::format("战斗冷却时间：{}", numberToTime(left)) : "可以战斗");
}

void JunTuanTZFight::onClosed() {
  announce("juntuan_tz_log_close");
}

}  // namespace tripod
