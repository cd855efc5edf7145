#include "features/legion/juntuan_tz_log.h"

#include <fmt/core.h>

#include "common/controls/list_screen.h"
#include "common/display/player_row.h"
#include "features/legion/juntuan_tz_fight.h"
#include "features/legion/legion_pages.h"
#include "model/formatters.h"
#include "shell/params/battle_params.h"
#include "shell/window_factory.h"

namespace tripod {

JunTuanTZLog::JunTuanTZLog(Client& client) : Popup(client, "brisko/juntuan_tz_log_ui.json") {}

void JunTuanTZLog::open(int fight) {
  get<JunTuanProxy>().getWarLogList(fight, [this](const WarBattles& battles) { show(battles); });
}

void JunTuanTZLog::show(const WarBattles& battles) {
  if (!Popup::open()) return;
  ui().setText("lbl_name_1", battles.a_guild_name);
  ui().setText("lbl_name_2", battles.d_guild_name);
  showList(ui(), battles.list, [this](Widget& row, const WarBattle& battle) {
    row.setText("lbl_name_1", battle.a_name);
    row.setText("lbl_level_1", levelText(battle.a_level));
    row.setText("lbl_name_2", battle.d_name);
    row.setText("lbl_level_2", levelText(battle.d_level));
    row.setImage("img_result_1", battle.type == 1 ? "jt_win.png" : "jt_lose.png");
    row.setImage("img_result_2", battle.type == 1 ? "jt_lose.png" : "jt_win.png");
    showHeadByHero(row.find("img_1"), tables(), battle.a_hero_id);
    showHeadByHero(row.find("img_2"), tables(), battle.d_hero_id);
    row.onTap("btn_review", [this, battle] { review(battle); });
  });
}

void JunTuanTZLog::review(const WarBattle& battle) {
  // The entry goes with its own request, so that a later touch cannot change what this reply replays.
  get<JunTuanProxy>().getLogResult(battle.id, bind([this, battle](const combat::BattleRecord& result) {
                                     hideAtOnce();
                                     if (get<JunTuanTZFight>().display()) get<JunTuanTZFight>().hideAtOnce();
                                     windows().replaceWindow(
                                         kBattleWindow,
                                         BattleParams{.parent = kLegionWindow,
                                                      .result = result,
                                                      .look = BattleLook{.a_name = battle.a_name,
                                                                         .a_level = battle.a_level,
                                                                         .a_hero_id = battle.a_hero_id,
                                                                         .d_name = battle.d_name,
                                                                         .d_level = battle.d_level,
                                                                         .d_hero_id = battle.d_hero_id,
                                                                         .type = battle.type},
                                                      .index = kWarPage.index},
                                         Leave::kKeep);
                                   }));
}

void JunTuanTZLog::onClosed() {
  announce("juntuan_tz_log_close");
}

}  // namespace tripod
