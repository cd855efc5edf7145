/*
 * Tests when meals are served and when an event shows up in the hall or carries a dot. The meal
 * rules are plain functions of two times, while the event rules read the whole player, so each of
 * those tests changes one condition at a time and asks again. Dots depend on the activity data,
 * the configured flags, the level, VIP and the reward records.
 */
#include "model/events.h"

#include "model/config.h"
#include "model/gifts.h"
#include "model/meals.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "model/role_heros.h"
#include "model/role_reward.h"
#include "model/role_time_limit_reward.h"
#include "player_fixture.h"

namespace tripod {
namespace {

using enum MealState;

Seconds at(const std::string& time) {
  return GetTimeTableByString("2024-03-10 " + time);
}

// A serving includes its first second and excludes its last: buns at 14:00:00 are already missed.
// A last meal stamped exactly 14:00:00 still counts as taken at noon, though, and one at 15:00:00,
// between the servings, yields the default result.
TEST(Meals, BunsAreServedTwiceADay) {
  const Seconds yesterday = at("19:00:00") - kSecondsPerDay;
  const struct {
    const char* now;
    Seconds lastMeal;
    Servings expected;
  } cases[] = {
      {"11:59:59", yesterday, {kNotYet, kNotYet}},
      {"13:59:59", yesterday, {kReady, kNotYet}},
      {"14:00:00", 0, {kMissed, kNotYet}},
      {"18:00:00", at("14:00:00"), {kTaken, kReady}},
      {"20:00:00", at("12:00:00"), {kTaken, kMissed}},
      {"19:00:00", at("18:30:00"), {kMissed, kTaken}},
      {"19:00:00", at("15:00:00"), {}},
  };
  for (const auto& each : cases) EXPECT_EQ(bunServings(at(each.now), each.lastMeal), each.expected) << each.now;
  EXPECT_EQ(moonCakeServings(at("21:59:59"), 0), Servings{kNotYet});
  EXPECT_EQ(moonCakeServings(at("22:00:00"), 0), Servings{kReady});
}

class EventRules : public PlayerFixture {
 protected:
  EventRules() {
    fill(player.config, R"({"activity_show": "111111111111", "reward_show": "1111111",
      "hero_train_open_vip": [1, 3, 5, 7], "cash_cow_by_vip": [2],
      "system_activity_config": [{"id": "activity_charge_new_realm"}, {"id": "activity_black_shop"}]})");
    // Catalogs count from 1, so the sixth list, with its requirements 1 and 60, belongs to catalog
    // 6.
    fill(tables.BasicRewards,
         R"([[], [], [{"require": 1}], [{"require": 10}], [], [{"require": 1}, {"require": 60}]])");
  }

  void setLevel(int level) {
    player.heros.init(Json::list({Json{{"id", 1}, {"hero_id", 1}, {"player", 1}, {"level", level}}}));
  }
};

TEST_F(EventRules, TheHallHasNoDotWithoutEventData) {
  EXPECT_FALSE(isTips(player, Event::kCashCow));
  player.activity.loaded = true;
  EXPECT_TRUE(isTips(player, Event::kCashCow));
  EXPECT_FALSE(isTips(player, Event::kDrill));
  // The flag string is now too short to reach this event, and a missing flag hides it.
  player.config.activity_show = FlagString("11");
  EXPECT_FALSE(isTips(player, Event::kCashCow));
}

TEST_F(EventRules, TrainingNeedsTheLevelAndAnOpenIdleSlot) {
  player.activity.loaded = true;
  setLevel(32);
  EXPECT_FALSE(isTips(player, Event::kHeroTrain));
  player.role.vip = 1;
  EXPECT_TRUE(isTips(player, Event::kHeroTrain));
  // VIP 1 opens a single slot. It is busy until a full day has passed, so one second less still
  // blocks it.
  player.activity.data.train_info = {{5, player.now() - kSecondsPerDay + 1}};
  EXPECT_FALSE(isTips(player, Event::kHeroTrain));
  player.activity.data.train_info = {{5, player.now() - kSecondsPerDay}};
  EXPECT_TRUE(isTips(player, Event::kHeroTrain));
  setLevel(31);
  EXPECT_FALSE(isTips(player, Event::kHeroTrain));
}

TEST_F(EventRules, CountersLightTheirDotsAtTheThreshold) {
  setLevel(10);
  player.reward.xiaofei = 999;
  player.reward.charge_stone_new_realm = 59;
  EXPECT_FALSE(isTips(player, Event::kUseStone2Gift));
  EXPECT_FALSE(isTips(player, Event::kNewRealmChargeGift)) << "the first row never counts";

  player.reward.xiaofei = 1000;
  player.reward.charge_stone_new_realm = 60;
  // Only the first row is marked as claimed; the string has no character for the second.
  player.reward.getRewardByCatalog(6).status = FlagString("1");
  EXPECT_TRUE(isTips(player, Event::kUseStone2Gift));
  EXPECT_TRUE(isTips(player, Event::kNewRealmChargeGift)) << "a missing character is unclaimed";

  EXPECT_TRUE(isTips(player, Event::kBlackShop));
  player.time_limit_reward.buy_list.resize(6);
  EXPECT_FALSE(isTips(player, Event::kBlackShop));
}

TEST_F(EventRules, OneTimeEventsLeaveWhenTheyAreOver) {
  // The registration day counts as the first of seven whole days, whatever the hour: March 4 plus
  // seven days ends at midnight on March 11. One day earlier, the deadline has passed by the
  // fixture's noon.
  player.role.register_time = GetTimeTableByString("2024-03-04 23:59:00");
  EXPECT_EQ(rushDeadline(player.role.register_time), GetTimeTableByString("2024-03-11 00:00:00"));
  EXPECT_TRUE(isShow(player, Event::kLevelUpRush));
  player.role.register_time -= kSecondsPerDay;
  EXPECT_FALSE(isShow(player, Event::kLevelUpRush));

  EXPECT_TRUE(isShow(player, Event::kDay7Gift));
  // Catalog 3 has one row, so claiming it finishes the event.
  player.reward.getRewardByCatalog(3).status = FlagString("1");
  EXPECT_FALSE(isShow(player, Event::kDay7Gift));
}

}  // namespace
}  // namespace tripod
