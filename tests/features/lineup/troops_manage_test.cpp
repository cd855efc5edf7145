/*
 * Drags heads about in the formation editor, `troops_manage`, and checks where they land and what
 * is sent on saving.
 */
#include "support/lineup.h"

namespace tripod {
namespace {

TEST(FormationEditor, KeepsTheOrderAcrossFormationsAndLeavesOutEmptyTroops) {
  Game game;
  game.enterGame();
  // Five troops are left and the fourth is empty, so the fifth leader takes the fourth head.
  game.player().troops.data.resize(5);
  troopData(game, 4).hero = 0;
  const std::vector<int> ids = leaders(game);
  game.open("troops_manage");
  EXPECT_EQ(game.find("pnl_head_4").position(), (Vec2{100, 420}));

  dragHead(game, "pnl_head_1", "pnl_head_3");
  game.drag({290, 640}, {560, 330});
  EXPECT_EQ(game.find("pnl_head_2").position(), (Vec2{235, 575}));
  game.tap("pnl_3");
  EXPECT_EQ(game.find("pnl_head_4").position(), (Vec2{505, 575}));
  EXPECT_FALSE(game.isVisible("pnl_head_6"));

  game.network().refuse("troops.save", 3);
  game.tap("btn_ok");
  // Heads 1 and 3 have changed places, and the empty troop's ids[3] is missing from the list.
  EXPECT_EQ(game.network().lastBody("troops.save")["troops"].toText(), idListText({ids[2], ids[1], ids[0], ids[4]}));
  game.closeMessage();
  game.tap("btn_close");
  // A refused save leaves both the order and the formation untouched.
  EXPECT_EQ(leaders(game), ids);
  EXPECT_EQ(game.player().role.troop_id, 1);
}

TEST(FormationEditor, ShowsNoMoreHeadsThanTheLevelAllows) {
  Game game;
  game.enterGame();
  // Level 5 allows three troops.
  game.player().heros.getPlayer()->data.level = 5;
  game.player().role.troop_id = 77;
  game.open("troops_manage");
  EXPECT_TRUE(game.isVisible("pnl_head_3"));
  EXPECT_FALSE(game.isVisible("pnl_head_4"));
}

}  // namespace
}  // namespace tripod
