/*
 * Tests the player's state over time and as it is read from replies: configuration, stamina,
 * schedules, the daily reset, rewards, mail, the ladder and campaign goals. Time comes from the
 * manual clock plus the shift that the configuration sets, so tests move the clock or backdate a
 * stamp instead of waiting. Many cases sit on both sides of a boundary, since whether a bound
 * counts as inside is the rule being kept.
 */
#include "data/map_rows.h"
#include "data/quest_rows.h"
#include "model/config.h"
#include "model/quest_goal.h"
#include "model/regeneration.h"
#include "model/role.h"
#include "model/role_ladder_war.h"
#include "model/role_mail.h"
#include "model/role_maps.h"
#include "model/role_quest.h"
#include "model/role_reward.h"
#include "player_fixture.h"

namespace tripod {
namespace {

using State = PlayerFixture;

TEST_F(State, TheConfigurationShiftsTimeAndReplacesTheDefaults) {
  EXPECT_EQ(player.config.soldier_ratio, 5);
  const Json growth = json("[600, [1, 2, 3, 4]]");
  // Loading replaces the whole configuration: soldier_ratio is absent here and drops from its
  // default of 5 to 0.
  player.loadConfig(
      {{"fix_time", clock.now() + 1000}, {"challenge_time_add", growth}, {"map_reset_vip", json("[1, 3]")}});
  EXPECT_EQ(player.now(), clock.now() + 1000);
  EXPECT_EQ(player.config.soldier_ratio, 0);
  EXPECT_EQ(player.config.challenge_time_add.additions[2], 2);
  EXPECT_EQ(player.config.map_reset_vip.forVip(0), 1);
  // A VIP level beyond the list takes the last entry.
  EXPECT_EQ(player.config.map_reset_vip.forVip(9), 3);
  EXPECT_EQ(writeRecord(player.config)["challenge_time_add"], growth);
}

TEST_F(State, StaminaRegeneratesByFullIntervals) {
  player.config.max_action_point = 50;
  const auto after1000Seconds = [&](int stamina) {
    player.role.action_point = stamina;
    player.role.ap_stamp = player.now() - 1000;
    updateActionPoint(player);
    return std::pair<int, int>(player.role.action_point, player.now() - player.role.ap_stamp);
  };
  EXPECT_EQ(after1000Seconds(45), std::pair(45, 1000)) << "no interval configured";
  player.config.action_point_refresh_interval = 300;
  // 1000 seconds hold three intervals of 300. The stamp advances by 900 only, so the remaining 100
  // seconds count towards the next point.
  EXPECT_EQ(after1000Seconds(45), std::pair(48, 100));
  EXPECT_EQ(after1000Seconds(47), std::pair(50, 100));
  // Only one of the three points fits under the cap, so the rest is discarded and the stamp moves
  // to now. Above the cap, at 60, neither value is touched.
  EXPECT_EQ(after1000Seconds(49), std::pair(50, 0));
  EXPECT_EQ(after1000Seconds(60), std::pair(60, 1000));
}

TEST_F(State, ScheduleBoundsCountAsInside) {
  ActivityConfig event{.endDate = "2024-03-11 13:00:00",
                       .week = "0,1",
                       .startTime = "12:00:00",
                       .endTime = "14:00:00",
                       .startShowTime = "2024-03-10 12:00:00"};
  // From noon, both today's end and the end date lie a whole number of hours ahead; the hours
  // themselves are cut off and not compared.
  EXPECT_EQ(getActivityCloseRemainTime(player, &event).substr(2), ":00:00");
  EXPECT_EQ(getActivityEndShowRemainTime(player, &event), "");
  // March 10 is a Sunday, day 0 of the week list. Both ends of the daily window and the end date
  // itself are still open. One second after the end date the event is closed although the daily
  // window is running, and it stays listed because no end of showing is set.
  for (const auto& [moment, listed, open] : {std::tuple{"2024-03-10 11:59:59", false, false},
                                             {"2024-03-10 12:00:00", true, true},
                                             {"2024-03-10 14:00:00", true, true},
                                             {"2024-03-10 14:00:01", true, false},
                                             {"2024-03-11 13:00:00", true, true},
                                             {"2024-03-11 13:00:01", true, false},
                                             {"2024-03-09 13:00:00", false, false}}) {
    clock.set(GetTimeTableByString(moment));
    EXPECT_EQ(checkActivityShow(player, &event), listed) << moment;
    EXPECT_EQ(checkActivityOpened(player, &event).open, open) << moment;
  }

  event = {};
  int told = 0;
  player.onMisconfiguredActivity = [&told] { ++told; };
  const ActivityOpened withoutWindow = checkActivityOpened(player, &event);
  // An event without any times is open, but flagged, and the callback runs on every check.
  EXPECT_TRUE(withoutWindow.open && withoutWindow.misconfigured);
  EXPECT_TRUE(checkActivityOpened(player, &event));
  EXPECT_EQ(told, 2) << "told each time";
  EXPECT_FALSE(checkActivityOpened(player, getActivityConfig(player, "activity_charge")));
}

TEST_F(State, TheDailyResetComparesOnlyTheDayOfTheMonth) {
  player.loadConfig({});
  const auto resetsAt = [&](const char* moment) {
    clock.set(GetTimeTableByString(moment));
    player.reward.xiaofei_daily = 5;
    player.zero_clock_reset();
    return player.reward.xiaofei_daily == 0;
  };
  EXPECT_FALSE(resetsAt("2024-03-11 00:00:00")) << "the first call only remembers the day";
  // A whole month has passed, but the day is again the 11th, so nothing is reset.
  EXPECT_FALSE(resetsAt("2024-04-11 23:59:59"));
  EXPECT_TRUE(resetsAt("2024-04-12 00:00:00"));
  EXPECT_FALSE(resetsAt("2024-04-12 00:00:01"));
  EXPECT_EQ(player.role.daily_consume_gift.size(), 27);
  EXPECT_EQ(player.quest.info.daily_complete.size(), 19);
  EXPECT_EQ(player.quest.info.daily_quest.size(), 20);
}

TEST_F(State, AMissingRewardRecordIsCreatedOnce) {
  player.role.guid = 7;
  player.reward.xiaofei2 = 9;
  player.reward.init(json(R"({"list": [{"catalog": "1", "status": "01"}], "xiaofei": "3"})"));
  RewardRecord& created = player.reward.getRewardByCatalog(2);
  player.reward.getRewardByCatalog(3);
  // The reference taken before catalog 3 was added must still be the stored record, so adding
  // records may not move the existing ones.
  EXPECT_EQ(&created, &player.reward.getRewardByCatalog(2));
  EXPECT_EQ(created.status, FlagString::zeros(34));
  EXPECT_EQ(created.playerguid, 7);
  // Flags count from 1: in "01" the second is set.
  EXPECT_TRUE(player.reward.getRewardByCatalog(1).status.isSet(2));
  // The reply does not mention xiaofei2, so the old 9 is replaced by 0.
  EXPECT_EQ(player.reward.xiaofei2, 0);
}

TEST_F(State, OnlyAnUncollectedRewardMakesMailNew) {
  // The first mail has nothing to collect and the second is already collected, so neither counts
  // as new.
  fill(player.mail, R"({"list": [{"reward": "", "get": "0"}, {"reward": "5 0 0 0 0 0", "get": "1"}]})");
  EXPECT_FALSE(player.mail.getIsNew());
  player.mail.list[1].get = 0;
  EXPECT_TRUE(player.mail.getIsNew());
}

TEST_F(State, ALadderPlaceIsHeldOnlyUnderATextName) {
  // A numeric 0 marks an empty place, whereas the text "0" is a valid name.
  fill(player.ladder_war.info, R"({"list": [{"char_name": 0}, {"char_name": "0"}]})");
  EXPECT_EQ(player.ladder_war.info.list.at(0).char_name, std::nullopt);
  EXPECT_EQ(player.ladder_war.info.list.at(1).char_name, "0");
}

TEST_F(State, CampaignGoalsReadTheStars) {
  tables.BasicMaps = {{.id = 1, .group_id = 1, .sort = 1, .battle_number = 5},
                      {.id = 2, .group_id = 1, .sort = 2},
                      {.id = 3, .group_id = 1, .sort = 3, .type = StageType::kTreasure}};
  // The lookup is built from the rows, so it has to follow their assignment.
  tables.BasicMapInfo.init(tables.BasicMaps);
  const auto isMet = [&](int catalog, int require) {
    return questGoal(player, readRecord<QuestRow>({{"catalog", catalog}, {"require", require}})).isMet();
  };
  EXPECT_TRUE(isMet(1, 1));
  EXPECT_FALSE(isMet(3, 1));
  // The record holds three stars for the first stage, two for the second, and two battles fought,
  // which leaves 5 - 2 = 3.
  player.maps.record(1) = {FlagString("32"), {2}};
  EXPECT_EQ(player.maps.challengesLeft(tables.BasicMaps[1]), 3);
  EXPECT_TRUE(isMet(3, 2));
  EXPECT_FALSE(isMet(2, 1));
  // Raising the second stage to three stars meets the goal, although the treasure stage has none.
  player.maps.record(1).stars.set(2, 3);
  EXPECT_TRUE(isMet(2, 1));
  EXPECT_FALSE(isMet(2, 2));
  player.role.honour_all = 10;
  EXPECT_TRUE(isMet(25, 10));
  EXPECT_FALSE(isMet(24, 10));
  for (const int unknown : {0, 26, -1}) {
    // Requirements of 0 and -5 would be met by a progress of 0, so an unknown catalog has to be
    // refused outright.
    for (const int require : {0, -5, 1}) EXPECT_FALSE(isMet(unknown, require)) << unknown << " " << require;
  }
}

}  // namespace
}  // namespace tripod
