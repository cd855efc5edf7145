/*
 * Checks the ring window by what its rows show for hand-written replies, and by a real battle
 * against the simulated realm. openOn queues the list of rings, walks from "contend" into the
 * first tier and then sets the period and the interval from which the expected prizes are
 * computed. Those prizes depend on how long a ring has been held, so the tests place the start of
 * the holding relative to the player's clock.
 */
#include "model/config.h"
#include "model/role.h"
#include "model/role_leitai.h"
#include "realm/character.h"
#include "realm/rivals.h"
#include "realm/world.h"
#include "support/game.h"
#include "support/home.h"
#include "support/replays.h"

namespace tripod {
namespace {

// A full day of 86400 s holds 86400 / 600 = 144 whole intervals, so a prize stops growing after
// 144 additions.
constexpr Seconds kPeriod = 86400;
constexpr Seconds kInterval = 600;

class RingTest : public testing::Test {
 protected:
  RingTest() {
    game.enterGame();
    game.player().role.first_guide = FlagString("1111111111");
  }

  // The reply has to be queued before the tap that opens the tier. The settings are replaced once
  // the window is up, which works because the rows read them again while they are shown.
  void openOn(const Json& rings) {
    game.network().answer("challenge.getInfo", {{"info", rings}});
    game.open("contend");
    game.tap("pnl_1");
    game.until("leitai");
    Config& config = game.player().config;
    config.challenge_occupy_stamp = kPeriod;
    config.challenge_time_add.interval = kInterval;
  }
  // The hero's id is a Json rather than an int so that a test can pass null for a holder without a
  // hero.
  Json held(int id, Seconds since, Json heroId = 1) {
    return {{"id", id},          {"catalog", 1},      {"reward", 1000},   {"fee", 50}, {"playerguid", 101},
            {"char_name", "守"}, {"hero_id", heroId}, {"hero_level", 20}, {"win", 3},  {"time", since}};
  }
  // Rows count from 1, as in "pnl_item1[2]" for the second ring of the reply.
  std::string row(int n, const std::string& widget) { return fmt::format("pnl_item1[{}]/{}", n, widget); }

  Game game;
};

TEST_F(RingTest, APrizeGrowsByWholeIntervalsUntilThePeriodEnds) {
  const Seconds now = game.player().now();
  const Json free{{"id", 9}, {"catalog", 1}, {"reward", 700}, {"fee", 50}, {"playerguid", 0}};
  // The first ring was held for 91400 s, which counts as 86400 and gives 144 additions. The second
  // has 599 s, one short of an interval, and gives none.
  openOn(Json::list({held(1, now - kPeriod - 5000), held(2, now - kInterval + 1), held(3, now + 900, 424242)}));
  const Amount addition = game.player().config.challenge_time_add.additions[1];
  EXPECT_EQ(game.text(row(1, "lbl_amount_Copy0")), "00:00:00");
  EXPECT_EQ(game.text(row(1, "lbl_gold_1")), std::to_string(1000 + kPeriod / kInterval * addition));
  EXPECT_EQ(game.text(row(2, "lbl_gold_1")), "1000");
  // Two rows of 329 fill the list.
  EXPECT_EQ(game.find("pnl_item1[2]").size().height, 329);
  EXPECT_FALSE(game.isVisible(row(3, "lbl_gold_1")));

  // A start ahead of the clock has held for nothing yet, and a portrait without a hero row is the default one.
  openOn(Json::list({held(3, now + 900, 424242)}));
  // The elapsed time is -900 s here. Dividing it by 600 without a lower bound would take an
  // addition off the 1000.
  EXPECT_EQ(game.text(row(1, "lbl_gold_1")), "1000");
  EXPECT_EQ(game.find(row(1, "img_head/img_picture")).image(), "items/1-1.png");

  // A holder without a hero shows no head.
  openOn(Json::list({held(4, now, Json())}));
  EXPECT_EQ(game.find(row(1, "img_head/img_picture")).image(), "");

  // 1230 s have passed for the held ring: two whole intervals, with the remaining 30 s not
  // counted.
  openOn(Json::list({free, held(5, now - 2 * kInterval - 30)}));
  EXPECT_EQ(game.text(row(1, "lbl_name")), "无人占领");
  EXPECT_EQ(game.text(row(1, "lbl_level")), "Lv.0");
  EXPECT_EQ(game.text(row(1, "lbl_gold_1")), "700");
  EXPECT_EQ(game.find(row(1, "img_head/img_picture")).image(), "");
  EXPECT_EQ(game.text(row(2, "lbl_gold_1")), std::to_string(1000 + 2 * addition));
  EXPECT_EQ(game.text(row(2, "lbl_add_gold")), std::to_string(addition));

  // The time left counts down on the screen.
  const std::string left = game.text(row(2, "lbl_amount_Copy0"));
  game.wait(2);
  EXPECT_NE(game.text(row(2, "lbl_amount_Copy0")), left);

  // An interval of 0 must not be divided by; the row falls back to the plain reward when it is
  // next updated.
  game.player().config.challenge_time_add.interval = 0;
  game.wait(1);
  EXPECT_EQ(game.text(row(2, "lbl_gold_1")), "1000");
}

TEST_F(RingTest, AFreeRingIsTakenWithoutABattleAndKeepsItsPrizeWhenTheReplyHasNone) {
  const Json free{{"id", 9}, {"catalog", 1}, {"reward", 700}, {"fee", 50}, {"playerguid", 0}};
  openOn(Json::list({free}));
  EXPECT_EQ(game.find("pnl_item1/img_head").image(), "ui_item_bg.png") << "a free ring's frame has no grade";
  // The reply names neither holder nor reward, so the name below has to come from the player's own
  // role and the 700 from the ring as it was listed.
  game.network().answer("challenge.fight", {{"id", 9}, {"time", game.player().now()}});
  game.tap("btn_fight");
  EXPECT_EQ(game.window(), "leitai");
  EXPECT_EQ(game.text("pnl_item1/lbl_name"), game.player().role.char_name);
  EXPECT_EQ(game.text("pnl_item1/lbl_amount"), "0");
  EXPECT_EQ(game.text("pnl_item1/lbl_gold_1"), "700");
  EXPECT_EQ(game.text("pnl_item1/lbl_amount_Copy0"), "24:00:00");
}

TEST_F(RingTest, ABeatenHolderGivesTheRingAndTheBattleReturnsToTheTier) {
  game.open("contend");
  game.tap("pnl_1");
  game.until("leitai");
  // The first ring of the top tier, held by one of the crowd since a moment ago.
  constexpr int kTopRing = 19;
  // The edit happens in the realm, past the client, so the screen has to be opened again before
  // the new holder can be seen.
  game.realm().editWorld([](realm::World& world) {
    const realm::Character holder = world.character(realm::kFirstCrowdGuid);
    world.shared("challenge")
        .child("rings")
        .child(kTopRing)
        .set({{"playerguid", holder.guid()},
              {"char_name", holder.name()},
              {"time", world.now() - 60},
              {"attacked", world.now()}});
  });
  game.open("contend");
  game.tap("pnl_1");
  game.until("leitai");
  game.tap("btn_page4");
  EXPECT_EQ(game.text("pnl_item1/lbl_name"), game.player().leitai.getItemByID(kTopRing)->char_name);
  const int wins = game.player().role.leitai_win_times;
  game.tap("btn_fight");
  skipReplay(game);
  game.tap("pnl_result/btn_close");
  game.until("leitai");
  EXPECT_FALSE(game.find("btn_page4").isEnabled());
  const Ring& fought = *game.player().leitai.getItemByID(kTopRing);
  // The outcome of the battle is not fixed. The player's win counter tells which it was, and the
  // ring must agree: a victory makes the player the holder with 0 wins, a defeat leaves the holder
  // with 1.
  const bool won = game.player().role.leitai_win_times == wins + 1;
  EXPECT_EQ(fought.playerguid == game.player().role.guid, won);
  EXPECT_EQ(fought.win, won ? 0 : 1);
  EXPECT_EQ(game.text("pnl_item1/lbl_amount"), won ? "0" : "1");
}

TEST(RingEntries, TheHomesRingAndTheUnlockPopupOpenTheRingsOnceTheyHaveCome) {
  Game game;
  game.enterGame();
  openQuietHome(game);
  game.wait(1);
  game.tap("btn_ring");
  game.until("leitai");
  EXPECT_EQ(game.network().count("challenge.getInfo"), 1);
  EXPECT_FALSE(game.player().leitai.info.empty());

  const LevelUpNewRow& unlock = unlockNoticeOf(game, "leitai");
  EXPECT_EQ(unlock.level, 3);
  openQuietHome(game);
  game.wait(1);
  // This reply has no "info", so the first try stays on the main window. The second try asks
  // again, which makes three requests together with the one from the home's ring.
  game.network().answer("challenge.getInfo", {{"rings", "none"}});
  goFromUnlockNotice(game, unlock);
  game.wait(1);
  EXPECT_EQ(game.window(), "main");
  goFromUnlockNotice(game, unlock);
  game.until("leitai");
  EXPECT_EQ(game.network().count("challenge.getInfo"), 3);
}

}  // namespace
}  // namespace tripod
