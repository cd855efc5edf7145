#include "data/map_rows.h"
#include "data/tables.h"
#include "journeys/journey.h"
#include "model/player.h"
#include "model/role.h"
#include "realm/character.h"
#include "shell/params/battle_params.h"

namespace tripod {
namespace {

/// Taps through whatever is said or explained until the widget can be tapped.
void listenUntil(Game& game, const std::string& path) {
  constexpr int kMostTaps = 600;
  for (int tap = 0; tap < kMostTaps && !game.canTap(path); ++tap) {
    game.touch({320, 540});
    game.wait(0.5);
  }
}

JOURNEY(AVeteranFightsTheNextStageCastingAStratagemByHand, Lord::kVeteran) {
  // A stage of the veteran's own level lasts long enough for the energy to gather.
  game.login();
  const auto isMatch = [&](const MapRow& stage) { return stage.sort == 1 && stage.level >= game.player().level(); };
  const int cleared = game.tables().BasicMaps.firstWhere(isMatch)->id - 1;
  game.realm().editCharacter([&](const realm::Character& me) { me.role().set("map", cleared); });
  game.restart();
  game.login();
  game.tap("bottom/btn_3");
  game.tap("btn_fight");
  game.until(kBattleWindow);

  listenUntil(game, "skill_1/skill_enable");
  game.tap("pnl_skill_bottom/skill_1");
  EXPECT_TRUE(game.isVisible("skill_1/pnl_coldown"));
  game.tap("btn_auto");

  listenUntil(game, "pnl_result/btn_close");
  EXPECT_TRUE(game.isVisible("img_star1"));
  game.tap("pnl_result/btn_close");
  EXPECT_EQ(game.window(), "adventure");
  EXPECT_EQ(game.player().role.map, cleared + 1);
}

}  // namespace
}  // namespace tripod
