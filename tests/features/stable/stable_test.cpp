#include "data/gear_rows.h"
#include "model/horse.h"
#include "model/role_horse.h"
#include "realm/world.h"
#include "support/game.h"

namespace tripod {
namespace {

TEST(Stable, ListsTheMountsByGradeWithTheirWaysOn) {
  Game game;
  game.enterGame("horse");
  EXPECT_EQ(game.window(), "horse");
  const auto rows = game.findAll("sv_items/pnl_item");
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(game.isVisible("pnl_1/btn_catch_list"));
}

}  // namespace
}  // namespace tripod
