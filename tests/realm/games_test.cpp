/*
 * Plays the daily games and timed activities: the money tree, the lottery, the weekly wheel,
 * summons, hero training and the repeating of requests. Tests with a new character check the tight
 * limits, and those with the veteran check what is open later on. Prices and counters come from
 * the command replies, while role fields and the clock are set from outside to reach a given day,
 * week or level of access. Several tests depend on the order of calls, since each shake or summons
 * changes the price of the next.
 */
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "realm/mailbox.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

using GameCommands = RealmTest;
using VeteranGameCommands = VeteranRealmTest;

bool listsTheEventWheel(const Json& config) {
  const auto& entries = config["system_activity_config"].items();
  return std::ranges::any_of(entries, [](const Json& entry) { return entry["id"].toText() == "activity_pan"; });
}

TEST_F(GameCommands, TheMoneyTreeCountsTheDaysShakesAndRaisesItsPrice) {
  // Type 2 asks for ten shakes at once, which a new character does not have. The two single shakes
  // allowed cost 2 and then 5.
  EXPECT_EQ(me.refusal("cash_cow.get", {{"type", 2}}), Error::kNoTimesLeft);
  EXPECT_EQ(me.call("cash_cow.get")["dec_stone"].toInt(), 2);
  const Json second = me.call("cash_cow.get");
  EXPECT_EQ(second["dec_stone"].toInt(), 5);
  EXPECT_EQ(second["cash_cow_times"].toInt(), 2);
  EXPECT_GE(second["bouns"].toInt(), 1);
  EXPECT_EQ(me.refusal("cash_cow.get"), Error::kNoTimesLeft);
}

TEST_F(VeteranGameCommands, TenShakesComeAsAList) {
  const Json ten = me.call("cash_cow.get", {{"type", 2}});
  ASSERT_EQ(ten["list"].items().size(), 10);
  Amount gold = 0;
  for (const Json& shake : ten["list"].items()) gold += shake["gold"].toInt64();
  // The total in the reply is the sum of the gold of the ten single shakes.
  EXPECT_EQ(ten["inc_gold"].toInt64(), gold);
}

TEST_F(VeteranGameCommands, ALotteryBetIsDrawnAtMidnightAndAWinComesByMail) {
  EXPECT_EQ(me.refusal("activity.lottery_on", {{"index", 6}, {"gold", 1'000'000}}), Error::kAtLimit);
  // 1500 is refused although 1000 and 2000 are accepted below, so it is the step of the stake that
  // fails here and not its size.
  EXPECT_EQ(me.refusal("activity.lottery_on", {{"index", 6}, {"gold", 1500}}), Error::kBadParameter);
  const Json bet = me.call("activity.lottery_on", {{"index", 6}, {"gold", 2000}});
  // The index is one less than the number bet on: index 6 stands for 7.
  EXPECT_EQ(bet["now_number"].toInt(), 7);
  EXPECT_EQ(me.refusal("activity.lottery_on", {{"index", 2}, {"gold", 1000}}), Error::kAlreadyBought);

  // Passing midnight closes the round: the bet moves from now_number to old_number and a drawn
  // number appears.
  realm.advance(kSecondsPerDay);
  const Json lottery = me.call("activity.activity_info")["lottery"];
  EXPECT_EQ(lottery["old_number"].toInt(), 7);
  EXPECT_EQ(lottery["now_number"].toInt(), 0);
  const int drawn = lottery["open_number"].toInt();
  EXPECT_GE(drawn, 2);
  EXPECT_LE(drawn, 12);
  int mails = 0;
  realm.editCharacter([&](const Character& character) { mails = mailsOf(character).size(); });
  EXPECT_EQ(mails, drawn == 7 ? 2 : 1) << "the welcome, and a win";
  // The earlier bet no longer counts, so a new one is accepted in the new round.
  me.call("activity.lottery_on", {{"index", 1}, {"gold", 1000}});
}

TEST_F(GameCommands, OnlyOneWheelIsListedInAnyWeek) {
  for (int week = 0; week < 2; ++week) {
    const Json config = me.send("project1.config.get");
    // The flag at position 10 and the entry in the activity list must disagree in each week:
    // exactly one of the two wheels is on.
    const bool moon = config["activity_show"].toText().at(10) == '1';
    EXPECT_NE(moon, listsTheEventWheel(config)) << week;
    realm.advance(7 * kSecondsPerDay);
  }
}

TEST_F(VeteranGameCommands, ARetryGetsTheFirstReplyAgainAndIsNotDoneTwice) {
  // Reads gold and stone together from the role itself, so the check does not rest on the replies
  // being tested.
  const auto wealth = [&] {
    std::pair<Amount, Amount> held;
    realm.editCharacter([&](const Character& me) { held = {me.role()["gold"], me.role()["stone"]}; });
    return held;
  };
  // The guild is founded before the first balance is read, which keeps its price out of the sums
  // below.
  me.call("guild.create", {{"icon", 1}, {"guild_name", "铁血营"}});
  struct Case {
    const char* command;
    Json body;
  };
  for (const Case& each : {Case{"guild.shangxiang", {{"type", 3}}}, Case{"horse.refresh", Json::record()},
                           Case{"activity.call_hero", Json::record()}, Case{"mice.open_mice", {{"type", 1}}},
                           Case{"cash_cow.get", Json::record()}}) {
    const auto [gold, stone] = wealth();
    const Json first = me.call(each.command, each.body);
    EXPECT_EQ(me.retry(each.command, each.body), first) << each.command;
    // The balance expected after a single run. With 5000 gold and a dec_gold of 300 it is 4700,
    // and a retry that ran the command again would leave 4400.
    const auto once = std::pair(gold - first["dec_gold"].toInt64() + first["inc_gold"].toInt64(),
                                stone - first["dec_stone"].toInt64() + first["inc_stone"].toInt64());
    EXPECT_EQ(wealth(), once) << each.command;
  }

  const Json mail = me.call("mail.getList")["list"].at(0);
  const Json claimed = me.call("mail.getReward", {{"id", mail["id"]}});
  EXPECT_EQ(me.retry("mail.getReward", {{"id", mail["id"]}}), claimed);
  // A new request for the same mail is refused, unlike the retry, which is answered with the first
  // reply.
  EXPECT_EQ(me.refusal("mail.getReward", {{"id", mail["id"]}}), Error::kAlreadyClaimed);

  // Long after, a retry is asked afresh: the second shake costs more.
  const Json shaken = me.call("cash_cow.get");
  clock.advance(120);
  EXPECT_GT(me.retry("cash_cow.get")["dec_stone"].toInt(), shaken["dec_stone"].toInt());
}

TEST_F(VeteranGameCommands, TheWheelOfTheWeekTakesItsOwnItem) {
  // The same flag as in the config decides which item a turn takes, so the test holds in either
  // week.
  const bool moon = me.send("project1.config.get")["activity_show"].toText().at(10) == '1';
  const Json turn = me.call("activity.pan");
  EXPECT_GE(turn["id"].toInt(), 846);
  EXPECT_LE(turn["id"].toInt(), 851);
  EXPECT_EQ(turn["dec_item"].toText(), moon ? "157 5" : "166 1");
}

TEST_F(VeteranGameCommands, SummonsCostMoreEachTimeAndArePlacedAmongTheComputers) {
  EXPECT_EQ(me.call("activity.call_hero")["dec_stone"].toInt(), 10);
  const Json second = me.call("activity.call_hero");
  EXPECT_EQ(second["dec_stone"].toInt(), 15);
  EXPECT_EQ(second["call_hero_all"].toInt(), 2);
  EXPECT_GT(second["ladder"].toInt(), 1) << "the crowd has summoned before";
  EXPECT_GT(second["lose"].toInt(), 0);
}

TEST_F(VeteranGameCommands, TrainingTakesHeroesBelowTheLordAndPaysFullHours) {
  const Json heroes = me.call("hero.getList");
  const Amount lord = 1;
  Amount hero = 0;
  // Ends with the last hero in the list that is not the lord.
  for (const Json& each : heroes.items()) {
    if (each["id"].toInt64() != lord) hero = each["id"].toInt64();
  }
  EXPECT_EQ(me.refusal("hero.train", {{"id", lord}, {"index", 1}}), Error::kConditionNotMet);
  setRole({{"vip", 1}});
  EXPECT_EQ(me.refusal("hero.train", {{"id", hero}, {"index", 2}}), Error::kVipTooLow);
  // A higher vip opens more places: the second place was refused at 1, and the list has four at 8.
  setRole({{"vip", 8}});
  const Json started = me.call("hero.train", {{"id", hero}, {"index", 1}});
  ASSERT_EQ(started["list"].items().size(), 4);
  EXPECT_EQ(started["list"].at(0)["hero"].toInt64(), hero);
  EXPECT_EQ(started["list"].at(1)["hero"].toInt64(), 0);
  // The second place is free, but the hero already trains in the first.
  EXPECT_EQ(me.refusal("hero.train", {{"id", hero}, {"index", 2}}), Error::kInUse);

  // An hour and a half pays for one hour, since the started half hour earns nothing.
  realm.advance(kSecondsPerHour + kSecondsPerHour / 2);
  Amount hourly = 0;
  realm.editWorld([&](World& world) { hourly = world.tables().BasicExp[60].training_exp; });
  const Json plain = me.call("hero.train_end", {{"type", 1}, {"index", 1}});
  EXPECT_EQ(plain["add_exp"].toInt64(), hourly);
  EXPECT_EQ(plain["hero_id"].toInt64(), hero);
  EXPECT_EQ(plain["list"].at(0)["hero"].toInt64(), 0);
  // Ending the training emptied the place, so there is nothing to end a second time.
  EXPECT_EQ(me.refusal("hero.train_end", {{"type", 1}, {"index", 1}}), Error::kNotFound);
}

}  // namespace
}  // namespace tripod::realm
