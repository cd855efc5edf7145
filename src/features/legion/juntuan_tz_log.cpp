/*
 * Lists the battles of one fight and asks for the replay of the one chosen. open() merely sends
 * the request; LegionReplies calls show() when the battles arrive. A review likewise sends a
 * request, and the reply handler closes this popup and starts the battle window.
 */
#include "features/legion/juntuan_tz_log.h"

#include <fmt/core.h>

#include "common/controls/list_screen.h"
#include "common/display/player_row.h"
#include "features/legion/juntuan_tz_fight.h"
#include "features/legion/legion_pages.h"
#include "model/formatters.h"

namespace tripod {

JunTuanTZLog::JunTuanTZLog(Client& client) : Popup(client, "brisko/juntuan_tz_log_ui.json") {}

void JunTuanTZLog::open(int fight) {
  get<JunTuanProxy>().getWarLogList(fight);
}

void JunTuanTZLog::show(const WarBattles& battles) {
  // The base class must be named here, since open(int) hides Popup::open() inside this class.
  if (!Popup::open()) return;
  ui().setText("lbl_name_1", battles.a_guild_name);
  ui().setText("lbl_name_2", battles.d_guild_name);
  showList(ui(), battles.list, [this](Widget& row, const WarBattle& battle) {
    row.setText("lbl_name_1", battle.a_name);
    row.setText("lbl_level_1", levelText(battle.a_level));
    row.setText("lbl_name_2", battle.d_name);
    row.setText("lbl_level_2", levelText(battle.d_level));
    // A type of 1 is a win for the side shown first; any other value is a win for the second.
    row.setImage("img_result_1", battle.type == 1 ? "jt_win.png" : "jt_lose.png");
    row.setImage("img_result_2", battle.type == 1 ? "jt_lose.png" : "jt_win.png");
    showHeadByHero(row.find("img_1"), tables(), battle.a_hero_id);
    showHeadByHero(row.find("img_2"), tables(), battle.d_hero_id);
    // The battle is captured by value, so the tap does not depend on the list.
    row.onTap("btn_review", [this, battle] { review(battle); });
  });
}

void JunTuanTZLog::review(const WarBattle& battle) {
  get<JunTuanProxy>().getLogResult(battle);
}

void JunTuanTZLog::onClosed() {
  announce("juntuan_tz_log_close");
}

}  // namespace tripod
