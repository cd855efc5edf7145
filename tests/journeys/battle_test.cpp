#include "journeys/journey.h"
#include "model/player.h"
#include "model/role.h"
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
  game.login();
  const int cleared = game.player().role.map;
  game.tap("bottom/btn_3");
  game.tap("btn_fight");
  game.until(kBattleWindow);

  listenUntil(game, "skill_1/skill_enable");
  // A cast is dropped between a front army's fall and the rotation, so it may take more than one tap.
  for (int tap = 0; tap < 20 && !game.isVisible("skill_1/pnl_coldown"); ++tap) game.tap("pnl_skill_bottom/skill_1");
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
