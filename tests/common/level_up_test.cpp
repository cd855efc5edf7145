#include "common/level_up.h"

#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/role_items.h"
#include "support/game.h"

namespace tripod {
namespace {

TEST(LevelUp, CreditsTheRewardOnceForEachShowing) {
  Game game(Lord::kNewcomer);
  game.enterGame();
  const Role before = game.player().role;
  const Reward& reward = game.tables().BasicExp[11].up_reward;
  game.get<LevelUp>().show(11);
  game.get<LevelUp>().show(12);
  game.wait(0.5);
  EXPECT_EQ(game.text("level_up/lbl_level"), "Lv.11");
  EXPECT_EQ(game.text("pnl_troops/lbl_amount"), "4");
  EXPECT_EQ(game.text("pnl_item_2/lbl_name"), "元宝");
  EXPECT_EQ(game.player().role.gold, before.gold + reward.gold);
  EXPECT_EQ(game.player().role.stone, before.stone + reward.stone);
  EXPECT_EQ(game.player().role.honour, before.honour + reward.honour);
  EXPECT_EQ(game.player().items.getItemAmountById(reward.objects.at(0).id), reward.objects.at(0).amount);

  game.tap("btn_share");
  EXPECT_FALSE(game.isVisible("popup")) << "level 11 opens no feature";
}

}  // namespace
}  // namespace tripod
