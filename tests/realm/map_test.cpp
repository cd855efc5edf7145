/*
 * Plays the stages of the map the way the client does: map.combat_1 opens a fight and map.save
 * reports how it ended. The server takes the result and the health left from that report and works
 * out stars, losses and rewards. The helper fight does both steps, and winUpTo repeats it to reach
 * a later stage. Sweeps use up the same challenges as fights, and a reset gives them back.
 */
#include "combat/battle_record.h"
#include "data/fields.h"
#include "data/map_rows.h"
#include "data/tables.h"
#include "realm/character.h"
#include "support/realm_test.h"
#include "support/stages.h"

namespace tripod::realm {
namespace {

class MapTest : public RealmTest {
 protected:
  // Each entry of hp is a position, the health left and the full health, so the default is a win
  // without a scratch.
  Json fight(int stage, int result = 1, const std::string& hp = ",1 100 100") {
    me.call("map.combat_1", {{"map_id", stage}});
    return me.call("map.save", {{"map_id", stage}, {"result", result}, {"hp", hp}});
  }
  void winUpTo(int last) {
    // The stages are won in order, because a stage is refused until the one before it is won.
    for (int stage = 1; stage <= last; ++stage) fight(stage);
  }
};

TEST_F(MapTest, AFightCostsStaminaAndFieldsTheStagesFoes) {
  EXPECT_EQ(me.refusal("map.combat_1", {{"map_id", 2}}), Error::kConditionNotMet);
  const Json retval = me.call("map.combat_1", {{"map_id", 1}});
  EXPECT_EQ(retval["action_point"].toInt(), 59);
  const auto sides = readRecord<combat::BattleRetval>(retval).baseInfo;
  EXPECT_EQ(sides.att.square[0].at(0).name, "阿斗");
  EXPECT_EQ(sides.def.square[0].at(0).name, "黄巾兵");
  double power = 0;
  for (const auto& foe : sides.def.square[0]) {
    // Stats are numbered from 1, so the loop includes kStatCount.
    for (int stat = 1; stat <= kStatCount; ++stat) power += foe.basic_list[stat];
  }
  EXPECT_NEAR(power, 694, 5);
}

TEST_F(MapTest, EachOpenFightIsSavedOnce) {
  const Json report{{"map_id", 1}, {"result", 1}, {"hp", ",1 100 100"}};
  // Without an open fight a report is refused. The same error after the win shows that saving
  // closes the fight.
  EXPECT_EQ(me.refusal("map.save", report), Error{1702});
  const Json won = fight(1);
  EXPECT_EQ(won["new_map"].toInt(), 1);
  EXPECT_EQ(won["inc_gold"].toInt(), 50);
  EXPECT_EQ(won["up_level"].toInt(), 2);
  EXPECT_EQ(me.refusal("map.save", report), Error{1702});
}

TEST_F(MapTest, StarsFollowHealthNeverFallAndAreNotWonBySkipping) {
  // Reports full health, 1 of 1, so that a wrongly counted skip would show up as more stars.
  const Json skip{{"map_id", 1}, {"result", 1}, {"skip", 1}, {"hp", ",1 1 1"}};
  const Json lost = fight(1, 0, ",1 0 100");
  EXPECT_EQ(lost["stars"].toText(), "000000000");
  EXPECT_FALSE(lost.has("add_exp"));
  me.call("map.combat_1", {{"map_id", 1}});
  // The stage was lost and not yet won, so it cannot be skipped.
  EXPECT_EQ(me.refusal("map.save", skip), Error::kConditionNotMet);

  EXPECT_EQ(fight(1, 1, ",1 40 100")["stars"].toText(), "200000000");
  // 10 of 100 earns one star, down from two at 40 of 100. The extra entry and the unreadable one
  // must not upset the count, and the better result stays stored.
  const Json poorer = fight(1, 1, ",1 10 100,77 5 5,nonsense");
  EXPECT_EQ(poorer["m_stars"].toInt(), 1);
  EXPECT_EQ(poorer["stars"].toText(), "200000000");
  me.call("map.combat_1", {{"map_id", 1}});
  // A skip repeats the two stars already won, whatever health it reports.
  EXPECT_EQ(me.call("map.save", skip)["m_stars"].toInt(), 2);
}

TEST_F(MapTest, WoundsCostSoldiers) {
  realm.editCharacter([](const Character& character) {
    character.troops().child(1).set({{"soldier_id", 3}, {"soldier_number", 1000}});
  });
  const Json lost = fight(1, 0, ",1 0 100");
  EXPECT_EQ(lost["d_soldier_list"].at(0)["id"].toInt(), 3);
  // With all health lost, 30 of the 1000 soldiers fall, which is 3 in 100.
  EXPECT_EQ(lost["d_soldier_list"].at(0)["amount"].toInt(), 30);
  EXPECT_EQ(lost["troops"].at(0)["soldier_number"].toInt(), 970);
}

TEST_F(MapTest, ATreasureTakenEarlyIsPassedWithTheBoss) {
  winUpTo(kFirstBoss - 1);
  // The treasure can be won before the boss, but progress stays at the stage before him. Beating
  // him then moves it past both at once.
  EXPECT_EQ(fight(kFirstTreasure)["new_map"].toInt(), kFirstBoss - 1);
  EXPECT_EQ(me.refusal("map.get_ap", {{"map_big_id", 1}}), Error{1701});

  const Json boss = fight(kFirstBoss);
  EXPECT_EQ(boss["new_map"].toInt(), kFirstTreasure);
  EXPECT_TRUE(boss.has("open_map") && boss.has("inc_item") && boss.has("inc_equip"));
  EXPECT_EQ(me.call("map.get_ap", {{"map_big_id", 1}})["inc_action_point"].toInt(), 20);
  EXPECT_EQ(me.refusal("map.get_ap", {{"map_big_id", 1}}), Error::kAlreadyClaimed);
  EXPECT_EQ(me.call("map.update")["list"].items().size(), 2U);
}

TEST_F(MapTest, SweepsWaitUseUpChallengesAndCanBeReset) {
  winUpTo(kFirstTreasure);
  const Json twice{{"map_id", kFirstTreasure}, {"times", 2}};
  const Json swept = me.call("map.sweeping", twice);
  // The total covers both rounds, while add_gold is the gain of one.
  EXPECT_EQ(swept["inc_gold"].toInt(), 2 * swept["add_gold"].toInt());
  EXPECT_TRUE(swept["inc_list"].at(1).has("inc_item"));
  EXPECT_EQ(me.refusal("map.sweeping", twice), Error::kCoolingDown);
  EXPECT_EQ(me.call("map.clear_sweeping")["dec_stone"].toInt(), 1);
  // One win and two sweeps are used up, and two more do not fit. The wait had to be cleared first,
  // since it is reported before the lack of challenges.
  EXPECT_EQ(me.refusal("map.sweeping", twice), Error::kNoTimesLeft);

  EXPECT_EQ(me.refusal("map.resetBattle", twice), Error::kNoTimesLeft);
  setRole({{"vip", 1}});
  // The ninth number is the count of the treasure stage, and the reset affects no other. The sweep
  // that follows must then be accepted again.
  EXPECT_EQ(me.call("map.resetBattle", twice)["battle_number"].toText(), "1 1 1 1 1 1 1 1 0");
  me.call("map.sweeping", twice);
}

}  // namespace
}  // namespace tripod::realm
