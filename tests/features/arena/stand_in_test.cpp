/*
 * Calls the realm directly as a visiting player, without a game client, and checks its rules for
 * arena fights, income, rank rewards and quests. Where a request is to fail, refusal gives the
 * error; call gives the reply. State builds up within a test, so the order of its calls matters: a
 * daily quest, for instance, is refused, earned, claimed and then refused again.
 */
#include <algorithm>

#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "realm/army.h"
#include "realm/newcomer.h"
#include "realm/rivals.h"
#include "realm/world.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

// Group 1 holds the rivals placed above the player, group 2 those below.
Json listedAbove(Visitor& visitor) {
  return visitor.call("arena.getCompetitors")["list"]["1"];
}

TEST_F(RealmTest, ALordOfTheArenasLevelCanClimb) {
  EXPECT_EQ(me.refusal("arena.fight", {{"ladder", 1400}}), Error::kLevelTooLow);
  realm.editCharacter([](const Character& lord) { raiseArmy(lord, {.level = 6}); });
  EXPECT_EQ(me.refusal("arena.fight", {{"ladder", 1}}), Error::kNotFound);
  EXPECT_EQ(me.refusal("arena.getReward", {{"id", 1}}), Error::kConditionNotMet);
  EXPECT_EQ(me.refusal("arena.exchange", {{"id", 1}}), Error::kNoArenaPoints);

  // Winning takes over the place that was fought for, and the first one listed below is then 1500.
  EXPECT_EQ(me.call("arena.fight", {{"ladder", 1400}})["ladder"].toInt(), 1400);
  const Json below = me.call("arena.getCompetitors")["list"]["2"];
  EXPECT_EQ(below.at(0)["ladder"].toInt(), 1500);
}

TEST_F(VeteranRealmTest, RivalsAreTheStrongerTheHigherTheyStandAndShowNoLordsFace) {
  const Json above = listedAbove(me);
  ASSERT_EQ(above.items().size(), 3);
  for (const Json& rival : above.items()) EXPECT_GE(rival["level"].toInt(), Config::level_limit.arena) << rival.dump();

  realm.editWorld([](World& world) {
    std::vector<int> lordFaces;
    for (int lord = 1; lord <= kLordCount; ++lord) lordFaces.push_back(world.tables().BasicHeros[lord].icon);
    // Starting one under the arena's level makes the first rival prove the minimum too, while
    // later ones must be strictly stronger and higher placed than the one before.
    int below = Config::level_limit.arena - 1;
    int placeBelow = 1'000'000;
    for (const Character& rival : world.rivals()) {
      EXPECT_GT(rival.level(), below) << rival.name();
      EXPECT_LT(rivalPlace(rival.guid()), placeBelow) << rival.name();
      EXPECT_EQ(std::ranges::count(lordFaces, rival.icon()), 0) << rival.name();
      below = rival.level();
      placeBelow = rivalPlace(rival.guid());
    }
  });
}

TEST_F(VeteranRealmTest, TheArenaPaysIncomeAndEachRankRewardOnce) {
  // The list is fetched anew for each fight, because the player's place changes in between.
  for (int fight = 0; fight < 3; ++fight) me.call("arena.fight", {{"ladder", listedAbove(me).at(0)["ladder"]}});
  EXPECT_EQ(me.call("arena.info")["arena"]["ladder"].toInt(), 20);
  EXPECT_EQ(me.call("arena.getReward", {{"id", 3}})["inc_item"].toText(), "112 1,151 10");
  EXPECT_EQ(me.refusal("arena.getReward", {{"id", 3}}), Error::kAlreadyClaimed);

  // 1300 seconds hold two full periods of 600, paying 4000 together; the stamp moves on by 1200
  // only, so the remaining 100 seconds count toward the next period.
  realm.advance(1300);
  const Json bargain = me.call("arena.exchange", {{"id", 1}});
  EXPECT_EQ(bargain["inc_arena_integral"].toInt(), 4000);
  EXPECT_EQ(bargain["stamp"].toInt64(), kStart + 1200);
}

TEST_F(VeteranRealmTest, QuestsAreClaimedOnceAndOnlyWhenDone) {
  EXPECT_EQ(me.refusal("quest.complete_daily", {{"catalog", 4}}), Error::kConditionNotMet);
  // No more fights count than have been fought today.
  EXPECT_THAT(me.call("quest.update_daily", {{"catalog", 4}, {"amount", 5}})["daily_quest"].toText(),
              testing::StartsWith("0 0 0 0 "));
  for (int fight = 0; fight < 5; ++fight) me.call("arena.fight", {{"ladder", listedAbove(me).at(0)["ladder"]}});
  // Nine are reported but five were fought, so five are entered.
  EXPECT_THAT(me.call("quest.update_daily", {{"catalog", 4}, {"amount", 9}})["daily_quest"].toText(),
              testing::StartsWith("0 0 0 5 "));
  EXPECT_THAT(me.call("quest.complete_daily", {{"catalog", 4}})["daily_complete"].toText(),
              testing::StartsWith("0001"));
  EXPECT_EQ(me.refusal("quest.complete_daily", {{"catalog", 4}}), Error::kAlreadyClaimed);

  // Entry 2 is refused on its condition, while entry 1 can be claimed, once.
  EXPECT_EQ(me.refusal("quest.main_get_1", {{"catalog", 1}, {"index", 2}}), Error::kConditionNotMet);
  me.call("quest.main_get_1", {{"catalog", 1}, {"index", 1}});
  EXPECT_EQ(me.refusal("quest.main_get_1", {{"catalog", 1}, {"index", 1}}), Error::kAlreadyClaimed);
}

}  // namespace
}  // namespace tripod::realm
