/*
 * Checks that opening gifts come one at a time with a wait between them, and that rewards whose
 * conditions are not met are refused.
 */
#include "model/calendar.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

using GiftCommands = RealmTest;

TEST_F(GiftCommands, OneOpeningGiftEachHalfDay) {
  EXPECT_THAT(me.call("reward.get", {{"id", 1}})["status"].toText(), testing::StartsWith("10"));
  EXPECT_EQ(me.refusal("reward.get", {{"id", 2}}), Error::kCoolingDown);
  realm.advance(kSecondsPerDay);
  // The wait lifts the cool-down for the second gift but does not make the first one claimable
  // again.
  EXPECT_EQ(me.refusal("reward.get", {{"id", 1}}), Error::kAlreadyClaimed);
  EXPECT_EQ(me.call("reward.get", {{"id", 2}})["data"].toInt64(), realm.now());
}

TEST_F(GiftCommands, WhatIsNotEarnedIsRefused) {
  EXPECT_EQ(me.refusal("reward.get", {{"id", 9999}}), Error::kNotFound);
  EXPECT_EQ(me.refusal("activity.getLevelReward", {{"id", 1}}), Error::kConditionNotMet);
  EXPECT_EQ(me.refusal("activity.getRushLevel"), Error::kLevelTooLow);
  EXPECT_EQ(me.call("role.login")["rush_level"].toInt(), 0);
}

}  // namespace
}  // namespace tripod::realm
