/*
 * Plays the arena as a veteran: three fights lift the rank from 1500 to 20, points are exchanged,
 * a reward is collected, and a second login must bring back the same silver, points and claimed
 * mark. A second journey taps through the bottom bar and compares the window that each button
 * opens.
 */
#include "journeys/journey.h"
#include "model/role_arena.h"
#include "shell/params/battle_params.h"
#include "support/replays.h"

namespace tripod {
namespace {

// Expects the arena in front and leaves it there again, so calls can follow one another in a loop.
void fightTheHighestListed(Game& game) {
  game.tap("btn_fight");
  game.until(kBattleWindow);
  skipReplay(game);
  game.tap("pnl_result/btn_close");
  game.until("pnl_own");
}

JOURNEY(AVeteranFightsUpTheArenaAndSpendsThePoints, Lord::kVeteran) {
  game.login();
  game.tap("bottom/btn_5");
  game.tap("contend/pnl_2");
  game.until("pnl_own");
  EXPECT_EQ(game.text("pnl_standing/lbl_ladder"), "当前排名：1500");

  for (int fight = 0; fight < 3; ++fight) fightTheHighestListed(game);
  EXPECT_EQ(game.text("pnl_standing/lbl_ladder"), "当前排名：20");

  // Read after the fights, so the checks hold whatever these paid: 12,000 points must leave 2,000.
  const Amount points = game.player().arena.info->integral;
  const Amount honour = game.player().role.honour;
  game.tap("btn_page2");
  game.tap("btn_exchange");
  game.tap("btn_close_1");
  EXPECT_EQ(game.text("pnl_tab/lbl_integral"), std::to_string(points - 10'000));
  EXPECT_EQ(game.player().role.honour, honour + 100);

  game.tap("btn_page3");
  game.tap("btn_get");
  game.tap("btn_close_1");
  EXPECT_TRUE(game.isVisible("img_isget"));

  // Read after the reward is taken, so one that is lost or paid again by the relogin shows up.
  const Amount silver = game.player().role.gold;
  game.relogin("arena");
  game.until("pnl_own");
  EXPECT_EQ(game.player().role.gold, silver);
  EXPECT_EQ(game.player().arena.info->integral, points - 10'000);
  EXPECT_TRUE(game.player().arena.info->reward_str.isSet(1));
}

JOURNEY(EveryButtonOfTheBottomBarLeadsToAScreen, Lord::kVeteran) {
  game.login();
  // btn_1 comes last, because the login already ends on the home screen and a first tap there
  // would prove nothing.
  for (const auto& [button, window] : {std::pair{"btn_2", "hero_info"},
                                       {"btn_3", "adventure"},
                                       {"btn_4", "activity"},
                                       {"btn_5", "contend"},
                                       {"btn_6", "shop_list"},
                                       {"btn_1", "main"}}) {
    game.tap(std::string("bottom/") + button);
    game.wait(1);
    EXPECT_EQ(game.window(), window);
  }
}

}  // namespace
}  // namespace tripod
