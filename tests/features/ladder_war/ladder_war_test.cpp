/*
 * Checks the ladder window: the reward of the floor reached, the list of places to challenge and
 * the cool-down between challenges. Most tests script ladder_war.getInfo, open the window from the
 * contend page and read its labels, then script a further reply before tapping a button. Others
 * leave the replies to the test network, or enter through the unlock notice.
 */
#include "model/config.h"
#include "model/role.h"
#include "model/role_ladder_war.h"
#include "support/game.h"
#include "support/home.h"
#include "support/popups.h"

namespace tripod {
namespace {

class LadderWarTest : public testing::Test {
 protected:
  LadderWarTest() {
    game.enterGame();
    game.player().role.first_guide = FlagString("1111111111");
  }

  // The reply is scripted before the window opens, because opening it is what sends
  // ladder_war.getInfo.
  void openOn(const Json& info) {
    game.network().answer("ladder_war.getInfo", info);
    game.open("contend");
    game.tap("pnl_4");
    game.until("ladderWar");
  }
  // The hero id has no picture of its own, so the portrait falls back to items/1-1.png.
  static Json holder(int id) {
    return {{"id", id}, {"char_name", "甲"}, {"power", 4321}, {"hero_id", 424242}, {"ladder", 7}, {"playerguid", 3}};
  }

  Game game;
};

TEST_F(LadderWarTest, TheFloorsRewardCanBeClaimedOnceWhenThereIsOne) {
  // Floor 0 stands for no earlier result: the button stays visible but disabled.
  openOn({{"ladder_war_now", 6}, {"ladder_war", 0}});
  EXPECT_EQ(game.text("pnl_detail/lbl_level"), "6");
  EXPECT_EQ(game.text("lbl_gift"), "未参加上次的天梯战");
  EXPECT_TRUE(game.isVisible("pnl_gift/btn_get"));
  EXPECT_FALSE(game.find("pnl_gift/btn_get").isEnabled());

  // A new day's floor comes with the information, claimed or not.
  game.player().role.ladder_war_get = 1;
  // The claimed mark set just above must give way to the reply's value, which comes here as the
  // text "0" and not as a number.
  openOn({{"ladder_war", 12}, {"ladder_war_get", "0"}});
  EXPECT_EQ(game.text("lbl_gift"), "天梯第12层奖励");
  EXPECT_EQ(game.text("pnl_gift/lbl_power"), "功勋x420 白银福袋x3");
  EXPECT_TRUE(game.find("pnl_gift/btn_get").isEnabled());
  game.network().answer("ladder_war.getReward", {{"inc_honour", 420}});
  game.tap("pnl_gift/btn_get");
  EXPECT_TRUE(game.isVisible("get_item/pnl_item_1"));
  EXPECT_TRUE(game.isVisible("img_get"));
  EXPECT_FALSE(game.isVisible("pnl_gift/btn_get"));
  EXPECT_EQ(game.player().role.ladder_war_get, 1);
}

TEST_F(LadderWarTest, TargetsShowTheirHoldersOrAnEmptyPlaceAndTheCoolDownCounts) {
  const Seconds now = game.player().now();
  const Seconds wait = game.player().config.ladder_war_stamp;
  // Leaves 3,725 seconds of the cool-down: one hour, two minutes and five seconds.
  openOn({{"ladder_war_stamp", now - wait + 3725},
          {"list", Json::list({holder(71), {{"id", 72}, {"char_name", 0}, {"ladder", 7}}})}});
  EXPECT_EQ(game.text("pnl_detail/lbl_time"), "1:02:05");
  EXPECT_EQ(game.text("pnl_item_1/lbl_name"), "甲");
  EXPECT_EQ(game.text("pnl_item_1/lbl_ladder"), "第7层");
  EXPECT_EQ(game.find("pnl_item_1/pnl_head/img_picture").image(), "items/1-1.png");
  // A char_name of 0 marks a place that nobody holds. The entry still has an id, 72, which the
  // challenge below must send.
  EXPECT_EQ(game.text("pnl_item_2/lbl_name"), "空位");
  EXPECT_EQ(game.text("pnl_item_2/lbl_power"), "0");
  EXPECT_EQ(game.find("pnl_item_2/pnl_head/img_picture").image(), "");
  // The reply lists two places, so the third row stays blank and has no fight button.
  EXPECT_FALSE(game.isVisible("pnl_item_3/btn_fight"));
  EXPECT_EQ(game.text("pnl_item_3/lbl_name"), "");
  for (const char* empty : {"pnl_item_2/pnl_head", "pnl_item_3/pnl_head", "pnl_gift/item_bg"}) {
    EXPECT_EQ(game.find(empty).image(), "ui_item_bg.png") << empty << " has a frame of no grade";
  }

  // The cool-down is only shown: an empty place is challenged all the same, and settled without a battle.
  game.network().answer("ladder_war.fight", {{"ladder_war_now", 7}, {"ladder_war_stamp", now}, {"list", Json::list()}});
  game.tap("pnl_item_2/btn_fight");
  EXPECT_EQ(game.network().lastBody("ladder_war.fight")["id"].toInt(), 72);
  EXPECT_EQ(game.window(), "ladderWar");
  EXPECT_EQ(game.text("pnl_detail/lbl_level"), "7");
  EXPECT_FALSE(game.isVisible("pnl_item_1/btn_fight"));
  // Moves the game's clock past the cool-down without a real wait. The label changes at its next
  // tick, so a little over a second has to pass.
  game.player().config.fix_time += wait + 1;
  game.wait(1.1);
  EXPECT_EQ(game.text("pnl_detail/lbl_time"), "可以挑战");
}

TEST_F(LadderWarTest, OnTheStandInAnEmptyPlaceIsTakenAndTheNextChallengeWaitsForTheCoolDown) {
  game.open("contend");
  game.tap("pnl_4");
  game.until("ladderWar");
  EXPECT_EQ(game.text("pnl_detail/lbl_level"), "1");
  // No reply is scripted here: the test network itself moves the player from floor 1 to floor 2.
  game.tap("pnl_item_1/btn_fight");
  game.wait(0.5);
  EXPECT_EQ(game.text("pnl_detail/lbl_level"), "2");
  // This challenge comes half a second after the first, within the cool-down, so it brings a
  // message and the floor stays at 2.
  game.tap("pnl_item_1/btn_fight");
  EXPECT_NE(awaitMessage(game), "");
  EXPECT_EQ(game.text("pnl_detail/lbl_level"), "2");
}

TEST(LadderWarEntries, TheUnlockPopupOfLevelThirtyTwoOpensTheLadder) {
  Game game;
  game.enterGame();
  openQuietHome(game);
  game.wait(1);
  const LevelUpNewRow& unlock = unlockNoticeOf(game, "ladderWar");
  EXPECT_EQ(unlock.level, 32);
  goFromUnlockNotice(game, unlock);
  game.until("ladderWar");
  EXPECT_EQ(game.network().count("ladder_war.getInfo"), 1);
}

}  // namespace
}  // namespace tripod
