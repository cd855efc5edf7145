/*
 * Shows the war one round at a time from a stored log, which each update asks the proxy to renew.
 * A round with fights lists them, with buttons to watch a running one or open the log of a
 * finished one. When every known fight is decided and the chosen round has none, a legion in the
 * war sees its next opponent, and other legions see the bracket's pairs. changeBnt makes that
 * choice and works from the log alone, so changing rounds sends no request.
 */
#include "features/legion/ui_juntuan_tz.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/numbers.h"
#include "common/controls/list_screen.h"
#include "features/legion/juntuan_tz_fight.h"
#include "features/legion/juntuan_tz_log.h"
#include "features/legion/juntuan_tz_rule.h"
#include "features/legion/legion_ladder.h"
#include "features/legion/legion_pages.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role_juntuan.h"

namespace tripod {
namespace {

// Rounds count from 1, so round 1 is btn_8 and round 3 is btn_2.
constexpr const char* kRoundButtons[] = {"btn_8", "btn_4", "btn_2"};
constexpr auto kBye = "轮空";
constexpr auto kRound = "tab_normal.png";
constexpr auto kLitRound = "tab_lit.png";

}  // namespace

uiJunTuanTZ::uiJunTuanTZ(Client& client) : Page(client, {"brisko/juntuan_tz_ui.json", "jt_btn_tuanzhan", "军团战"}) {}

void uiJunTuanTZ::create() {
  for (int round = 1; round <= 3; ++round) {
    ui().onTap(kRoundButtons[round - 1], [this, round] {
      round_ = round;
      changeBnt(round);
    });
  }
  ui().onTap("btn_rule", [this] { get<JunTuanTZRule>().show(); });
  ui().onTap("btn_ladder", [this] { showPowerLadder(); });
  // Hidden until changeBnt finds that the legion waits for a fight.
  ui().setVisible("pnl_detail", false);
  ui().setEnabled("pnl_detail/btn_update", false);
  ui().onTap("pnl_detail/btn_update", [this] { get<JunTuanProxy>().save(); });
}

void uiJunTuanTZ::update() {
  if (!player().juntuan.info) return;
  get<JunTuanProxy>().getWarLog(bind([this](const WarLog* log) {
    // A reply without a log leaves the last one in place, and the page is drawn from that.
    if (log) log_ = *log;
    changeBnt(round_);
  }));
}

// The rows go with the page; the fights, the bracket and the chosen round stay for its next showing.
void uiJunTuanTZ::onHide() {
  find<TableView>("pnl_ladder").setRows(0, {});
}

void uiJunTuanTZ::changeBnt(int round) {
  const auto& info = player().juntuan.info;
  if (!info) return;
  // The round shown stands lit, as a chosen tab does; every round button stays enabled.
  for (int each = 1; each <= 3; ++each) {
    find(kRoundButtons[each - 1]).setImage(each == round ? kLitRound : kRound);
  }
  const std::string* label = player().config.guild_tz_desc.find(round);
  ui().setText("lbl_time", label ? *label : "");

  std::vector<WarFight> rows;
  for (const WarFight& fight : log_.list) {
    if (fight.rank == round) rows.push_back(fight);
  }
  // An empty log also counts as decided, so before the first fight the page can already show the
  // opponent or the pairs.
  const bool allDecided = std::ranges::none_of(log_.list, [](const WarFight& fight) { return fight.is_over == 0; });
  // With round 1's fights all over and none yet of rank 2, choosing round 2 waits, while choosing
  // round 1 still lists its fights.
  const bool waiting = allDecided && rows.empty();
  const bool participant = waiting && info->is_in == 1;
  ui().setVisible("pnl_detail", participant);
  ui().setEnabled("pnl_detail/btn_update", participant);
  if (participant) {
    ui().setText("pnl_detail/lbl_state", info->troop_save == 0 ? "当前状态：未更新" : "当前状态：已更新");
    ui().setText("pnl_detail/lbl_desc", fmt::format("本轮对战军团：{}", opponent()));
  } else if (waiting) {
    // Neighbours in the bracket meet: entries 0 and 1, then 2 and 3. With five entries the last
    // stands alone and is paired with a bye at level 1 and power 0.
    for (std::size_t i = 0; i < log_.war_list.size(); i += 2) {
      const WarEntrant& first = log_.war_list[i];
      const bool paired = i + 1 < log_.war_list.size();
      // No real fight has an id of -1, and fillRow's test for an id above 0 keeps such a row from
      // counting as running.
      rows.push_back({.id = -1,
                      .a_name = first.guild_name,
                      .a_level = first.level,
                      .a_power = first.power,
                      .d_name = paired ? log_.war_list[i + 1].guild_name : kBye,
                      .d_level = paired ? log_.war_list[i + 1].level : 1,
                      .d_power = paired ? log_.war_list[i + 1].power : 0});
    }
  }
  showList(
      ui(), "pnl_ladder", rows, [this](Widget& row, const WarFight& fight) { fillRow(row, fight); }, Scroll::kToTop);
  // A waiting legion has no rows, and its detail panel takes the place of the empty notice. This
  // must follow showList, which deals with the rows.
  if (participant) ui().setVisible("pnl_empty", false);
}

// Pairs the bracket exactly as changeBnt does, so the two must change together. It needs the
// legion's info to be there, which changeBnt has checked, and gives an empty name when the legion
// is not in the bracket.
std::string uiJunTuanTZ::opponent() const {
  const int own = player().juntuan.info->id;
  const auto& bracket = log_.war_list;
  for (std::size_t i = 0; i < bracket.size(); i += 2) {
    const bool paired = i + 1 < bracket.size();
    if (bracket[i].guild_id == own) return paired ? bracket[i + 1].guild_name : kBye;
    if (paired && bracket[i + 1].guild_id == own) return bracket[i].guild_name;
  }
  return "";
}

void uiJunTuanTZ::fillRow(Widget& row, const WarFight& fight) const {
  for (const auto& [side, name, level, power] : {std::tuple{"pnl_left", fight.a_name, fight.a_level, fight.a_power},
                                                 {"pnl_right", fight.d_name, fight.d_level, fight.d_power}}) {
    Widget& panel = row.find(side);
    panel.setText("lbl_name", name);
    panel.setText("lbl_level", fmt::format("Lv.{}", level));
    panel.setText("lbl_power", fmt::format("{}", clampToInt64(power)));
    // Set for finished and unfinished fights alike, so that a reused row does not keep an old
    // result.
    panel.setVisible("img_result", fight.is_over == 1);
  }
  if (fight.is_over == 1) {
    // The win is told from the left side: 1 means that the a_ legion won, anything else that the
    // d_ legion did.
    row.setImage("pnl_left/img_result", fight.win == 1 ? "jt_win.png" : "jt_lose.png");
    row.setImage("pnl_right/img_result", fight.win == 1 ? "jt_lose.png" : "jt_win.png");
  }
  // Of the undecided fights only the one named by in_id can be entered. The test above 0 keeps an
  // in_id of 0 from matching a fight without an id.
  const bool running = fight.is_over == 0 && fight.id == log_.in_id && fight.id > 0;
  const bool button = fight.is_over == 1 || running;
  row.setVisible("btn_view", button);
  row.setEnabled("btn_view", button);
  row.setImage("btn_view/caption_image", running ? "btn_text_camp_fight.png" : "btn_text_review_fight.png");
  // The fight is copied into the tap, since the rows it comes from are local to changeBnt.
  row.onTap("btn_view", [this, fight] { view(fight); });
}

void uiJunTuanTZ::view(const WarFight& fight) const {
  if (fight.is_over == 1) return get<JunTuanTZLog>().open(fight.id);
  // Compared with the log as it stands at the tap, which may be newer than the row.
  if (fight.id == log_.in_id) openFight(fight.id);
}

void uiJunTuanTZ::openFight(int id) const {
  get<JunTuanProxy>().getWarFightList(id);
}

void uiJunTuanTZ::showPowerLadder() const {
  get<JunTuanProxy>().power_ladder();
}

}  // namespace tripod
