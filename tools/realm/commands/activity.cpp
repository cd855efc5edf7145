/*
 * Runs the activity commands: the sign-in, meals, gifts, ladders and games of chance. A handler
 * checks its conditions, charges, grants, updates a record and replies with the changed fields.
 * Lasting counts live in the role and state records, the drill and the top-ups in the day's
 * records, and the lottery's pool in a record shared by the whole world. No timer drives the
 * lottery: a due bet is settled when `lotteryOf` next reads the record, so code that needs the bet
 * must go through it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/reward_rows.h"
#include "data/shop_rows.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/meals.h"
#include "realm/commands.h"
#include "realm/gifts.h"
#include "realm/mailbox.h"

namespace tripod::realm {
namespace {

/// The sixteen cells of the explore wheel, as item and amount.
constexpr ItemNeed kExploreCells[] = {{110, 5}, {146, 1}, {153, 1}, {114, 1}, {107, 1}, {110, 10}, {147, 1}, {155, 1},
                                      {104, 1}, {157, 2}, {152, 1}, {113, 1}, {108, 1}, {166, 1},  {164, 1}, {156, 1}};

/// What a scratch card may hide.
constexpr ItemNeed kScratchPrizes[] = {{110, 10}, {146, 1}, {147, 1}, {153, 1}, {155, 1}, {156, 1}, {164, 1}};
/// What a summon gives.
constexpr ItemNeed kSummonGifts[] = {{155, 1}, {156, 1}, {146, 1}, {110, 5}};

constexpr Amount kDrillExpPerLevel = 30;
constexpr int kMoonCakesPerTurn = 5;
constexpr int kFirstPrizeId = 845;
constexpr int kWheelSlots = 6;
// Two dice give the sums 2 to 12, which the client and the odds table number 1 to 11.
constexpr int kSums = 11;
/// In `activity_show`.
constexpr int kMoonSwitch = 11;

constexpr int kMealStamina = 20;
constexpr int kLadderLength = 50;
constexpr int kNightFoodOrders = 5;

Json exploreList() {
  Json cells = Json::list();
  for (const ItemNeed& cell : kExploreCells) {
    cells.push({{"type", static_cast<int>(ObjectType::kItem)}, {"item_id", cell.id}, {"number", cell.amount}});
  }
  return cells;
}

// The record belongs to the day, so the defaults come back with each new one: one drill, none
// done. `bOk` turns to 1 when the drills are used up.
Record drillOf(const Character& character) {
  return character.today("jiaochang")
      .withDefaults({{"items", "2 5,2 6,2 10,4 125"}, {"max", 1}, {"times", 0}, {"bOk", 0}});
}

/// The dice of the draw at that midnight, the same for everyone.
int drawAt(Seconds midnight) {
  // The seed depends on the midnight alone, so a draw need not be stored: asking again for the
  // same night gives the same sum, whoever asks and however late. The cast to an unsigned type
  // lets the product wrap without harm.
  Random dice(static_cast<std::uint64_t>(midnight) * 2654435761U + 1);
  return dice.between(1, 6) + dice.between(1, 6);
}

Seconds nextMidnight(Seconds moment) {
  // A day and a half after midnight is about noon of the next day, and rounding that down gives
  // the next midnight even where a day has 23 or 25 hours.
  return midnightOf(midnightOf(moment) + kSecondsPerDay + kSecondsPerDay / 2);
}

/// The lottery record, with the draws since it was last read made: a bet is drawn at the midnight after it, and a
/// win is paid by mail.
Record lotteryOf(Call& call) {
  const Record lottery = call.me().state("lottery").withDefaults(
      {{"open_number", 7}, {"old_number", 0}, {"now_number", 0}, {"buy_gold", 0}, {"bet_stamp", 0}, {"drawn", 0}});
  const Seconds today = call.world().midnight();
  // `drawn` holds the midnight of the last settlement, so the rest runs at most once a day and a
  // win cannot be paid twice.
  if (lottery["drawn"] >= today) return lottery;
  const Amount bet = lottery["now_number"];
  Amount old = 0;
  if (bet != 0) {
    // The draw is dated from the bet, not from today. A bet of Monday that is first read on
    // Thursday is judged by the draw of the midnight that began Tuesday, and `old_number` stays 0
    // because that was not last night's draw.
    const Seconds drawn = nextMidnight(lottery["bet_stamp"]);
    const int sum = drawAt(drawn);
    if (drawn == today) old = bet;
    // Sums start at 2 and rows at 1, so a bet on 7 has its odds in row 6. The winnings are rounded
    // down to whole silver.
    const OddsRow* odds = call.tables().BasicOdds.find(bet - 1);
    if (sum == bet && odds != nullptr) {
      const auto won = static_cast<Amount>(std::floor(static_cast<double>(lottery["buy_gold"]) * odds->odd));
      postMail(call.me(), "骰子开奖", fmt::format("恭喜主公，押中了点数{}，获得银两{}。", sum, won),
               fmt::format("{} 0 0 0 0 0", won));
    }
  }
  // Clearing the bet lets the player place a new one, and `drawn` closes the settlement for today.
  lottery.set(
      {{"open_number", drawAt(today)}, {"old_number", old}, {"now_number", 0}, {"buy_gold", 0}, {"drawn", today}});
  return lottery;
}

Json lotteryWire(Call& call) {
  Json wire = lotteryOf(call).wire();
  wire.set("gold_all", call.world().shared("lottery")["gold_all"]);
  return wire;
}

void activityInfo(Call& call) {
  call.reply("jiaochang_info", drillOf(call.me()).wire());
  call.reply("explore_list", exploreList());
  call.reply("lottery", lotteryWire(call));
  call.reply("train_info", trainingSlots(call.me()));
}

/// The sign-in. The run goes on from yesterday; a missed day or a complete run starts it anew.
void daily(Call& call) {
  const Record role = call.role();
  const Seconds today = call.world().midnight();
  require(role["sign_in_stamp"] < today, Error::kAlreadyClaimed);

  const auto& gifts = call.tables().BasicDailyReward;
  // One second before today's midnight lies in yesterday, so the run goes on if the last sign-in
  // was at or after yesterday's midnight. With seven gifts, day 3 leads to 4, while day 7 fails
  // the size test and leads to 1.
  const bool goesOn = role["sign_in_stamp"] >= midnightOf(today - 1) && role["sign_in_day"] < gifts.size();
  const DailyRewardRow& gift = found(gifts.find(goesOn ? role["sign_in_day"] + 1 : 1));
  call.grant(gift.type, gift.item_id, gift.number);
  role.set({{"sign_in_day", gift.day}, {"sign_in_stamp", call.now()}});
  call.replyFields(role, {"sign_in_day", "sign_in_stamp"});
}

void serve(Call& call, const Servings& servings) {
  require(isEatable(servings), Error::kEventClosed);
  call.restore(kActionPoint, kMealStamina);
  call.reply("add_action_point", kMealStamina);
}

void baozi(Call& call) {
  // The old stamp decides whether a bun is due, so it is renewed only after the meal is served.
  serve(call, bunServings(call.now(), call.role()["ap_get_stamp"]));
  call.role().set("ap_get_stamp", call.now());
  call.replyFields(call.role(), {"ap_get_stamp"});
}

/// The moon cake and the night meal are one meal.
void serveLateMeal(Call& call, const Servings& servings) {
  call.role().claim("moon_eat");
  serve(call, servings);
  call.replyFields(call.role(), {"moon_eat"});
}

void moonEat(Call& call) {
  serveLateMeal(call, moonCakeServings(call.now(), 0));
}

void nightFood(Call& call) {
  // The night meal hangs on an event being open, where the moon cake goes by the time. It gives
  // orders on top of the stamina.
  serveLateMeal(call, nightFoodServings(call.isEventOpen(kNightFoodEvent), 0));
  call.restore(kOrder, kNightFoodOrders);
  call.reply("add_order", kNightFoodOrders);
}

void getLevelReward(Call& call) {
  claimGift(call, levelGifts(*call.me().player()), call.role(), "level_reward");
}

void getRushLevel(Call& call) {
  call.role().claim("rush_level");
  // The time to reach the level runs from the character's registration, so each player has a
  // deadline of his own.
  require(call.now() <= rushDeadline(call.role()["register_time"]), Error::kEventClosed);
  require(call.me().level() >= kRushLevel, Error::kLevelTooLow);
  call.grant(call.config().level_up_rush);
}

/// The day's top-ups are counted in pay.cpp.
void getDayPayAll(Call& call) {
  call.reply("pay_money", call.me().today("pay")["pay_money"]);
  call.replyFields(call.role(), {"fugu_get"});
}

void getFuGu(Call& call) {
  const Json event = call.openEvent("activity_fugu");
  // Both the sum to be paid and the reward come from the open event, so the handler has no figures
  // of its own.
  require(call.me().today("pay")["pay_money"] >= event["require"].toInt64(), Error::kConditionNotMet);
  call.role().claim("fugu_get");
  call.grant(Reward::parse(event["reward"].toText()));
}

Amount levelOf(const Character& character) {
  return character.level();
}

Amount powerOf(const Character& character) {
  return character.role()["power"];
}

/// Players and computer characters, the highest first, and the caller's place from 1.
void ladder(Call& call, Amount (*measure)(const Character&), const char* place) {
  // Computer characters go in first and the sort is stable, so at equal level or power they stay
  // ahead of players.
  std::vector<Character> everyone = call.world().computers();
  std::ranges::copy(call.world().players(), std::back_inserter(everyone));
  std::ranges::stable_sort(everyone, std::greater{}, measure);
  Json list = Json::list();
  for (const Character& each : everyone | std::views::take(kLadderLength)) {
    list.push({{"guid", each.guid()},
               {"char_name", each.name()},
               {"level", each.level()},
               {"power", powerOf(each)},
               {"hero_id", each.headHero()}});
  }
  call.reply("list", numbersAsText(list));
  // The place is looked for in the full list, not only among the fifty sent: index 119 gives place
  // 120. A caller who is not in the list gets 0.
  const auto own = std::ranges::find(everyone, call.me().guid(), &Character::guid);
  call.reply(place, own == everyone.end() ? 0 : own - everyone.begin() + 1);
}

void getLevelLadder(Call& call) {
  ladder(call, levelOf, "my_level_ladder");
}

void getPowerLadder(Call& call) {
  ladder(call, powerOf, "my_power_ladder");
}

void jiaochangGo(Call& call) {
  const Record drill = drillOf(call.me());
  // The drill is refused once either the flag is set or the count has reached the day's maximum.
  require(drill["bOk"] == 0 && drill["times"] < drill["max"], Error::kNoTimesLeft);
  for (const RewardObject& loot : LootList::parse(drill.text("items"))) call.grant(loot.type, loot.id);
  const Amount exp = kDrillExpPerLevel * call.me().level();
  call.addTroopExp(exp);
  // `add` returns the new count. With the default maximum of 1, the first drill brings `times` to
  // 1 and sets `bOk` at once.
  const Amount times = drill.add("times");
  drill.set("bOk", times >= drill["max"] ? 1 : 0);
  call.reply("info", drill.wire());
  call.replyFields(drill, {"times", "bOk"});
  call.reply("add_exp", exp);
}

/// A free spin (1) while the day's free ones last, else a paid one (2).
void twistedDaily(Call& call) {
  const Config& config = call.config();
  const Record role = call.role();
  const bool free = role["twisted_daily"] < config.twisted_daily_max.forVip(call.me().vip());
  // The client says which kind of spin it expects, and the two must agree. With three free spins a
  // day, the first three must come as free and the fourth as paid, so nobody is charged by
  // surprise.
  require(call.paysIngots() != free, Error::kConditionNotMet);
  if (!free) call.charge({.stone = config.twisted_daily_req_stone});
  const int index = call.random().between(1, std::ssize(kExploreCells));
  const ItemNeed& cell = kExploreCells[index - 1];
  call.grant(ObjectType::kItem, cell.id, cell.amount);
  // Paid spins are counted too, which does no harm because the count only decides whether free
  // ones are left.
  role.add("twisted_daily");
  call.reply("index", index);
  call.replyFields(role, {"twisted_daily"});
}

void guaguale(Call& call) {
  const Config& config = call.config();
  // The use is counted against the limit for the player's VIP level before anything is charged.
  call.role().countUse("guaguale", config.guaguale_times_vip.forVip(call.me().vip()));
  call.charge({.stone = config.guaguale_req});
  const ItemNeed& prize = call.random().pick(kScratchPrizes);
  call.grant(ObjectType::kItem, prize.id, prize.amount);
  call.replyFields(call.role(), {"guaguale"});
}

void lotteryOn(Call& call) {
  // The request numbers the sums from 1, so index 6 is a bet on 7.
  const int sum = call.number("index", 1, kSums) + 1;
  const Amount gold = call.number("gold", 1);
  const LotteryStakes& stakes = call.config().lottery_info;
  // The unit is tested first because a unit of 0 would make the remainder a division by zero.
  require(stakes.unit > 0 && gold % stakes.unit == 0, Error::kBadParameter);
  require(gold <= stakes.base_max + call.me().vip() * stakes.max_per_vip, Error::kAtLimit);
  // This must come before the test for a standing bet: it settles and clears one from an earlier
  // day, which would otherwise block the new bet.
  const Record lottery = lotteryOf(call);
  require(lottery["now_number"] == 0, Error::kAlreadyBought);
  call.charge({.gold = gold});
  lottery.set({{"now_number", sum}, {"buy_gold", gold}, {"bet_stamp", call.now()}});
  call.world().shared("lottery").add("gold_all", gold);
  // This reads the lottery a second time, but the record is already settled for today, so the bet
  // just written is left alone.
  const Json wire = lotteryWire(call);
  for (const char* field : {"buy_gold", "now_number", "gold_all", "open_number"}) call.reply(field, wire[field]);
}

/// The moon-cake wheel while the moon cakes are listed, else the event wheel.
void pan(Call& call) {
  const int slot = call.random().between(1, kWheelSlots);
  if (call.config().activity_show.isSet(kMoonSwitch)) {
    call.charge({.items = {{kMoonCake, kMoonCakesPerTurn}}});
    // The list names an item, but the player gets that item's effect and not the item itself.
    const ItemRow& prize = found(call.tables().BasicItems.find(call.config().pan_item_list[slot]));
    call.grant(prize.effect);
  } else {
    const Json wheel = call.openEvent("activity_pan");
    call.charge({.items = {{wheel["req_item"].toInt(), wheel["req_amount"].toInt64()}}});
    // The prizes are the first row of `show`, counted from 0, while slots count from 1. A prize of
    // 0 or less is a blank: the turn has been paid for and only the slot is reported.
    const int prize = wheel["show"].at(0).at(static_cast<std::size_t>(slot - 1)).toInt();
    if (prize > 0) call.grant(ObjectType::kItem, prize);
  }
  // Slots run from 1 to 6, so the ids sent are 846 to 851.
  call.reply("id", kFirstPrizeId + slot);
}

/// How often each computer character has summoned: a fixed share of the crowd is ahead of any newcomer.
Amount computerSummons(const Character& computer) {
  // The result lies between 0 and 60 and never changes for a character: guid 100 gives 3700 % 61 =
  // 40. A player with 61 summons is therefore ahead of every computer character.
  return (computer.guid() * 37) % 61;
}

void callHero(Call& call) {
  const Record role = call.role();
  // The price follows from the summons made before this one, so it is read before the count goes
  // up.
  call.charge({.stone = call.config().callhero_info.priceAfter(static_cast<int>(role["call_hero_all"]))});
  const Amount mine = role.add("call_hero_all");
  role.add("call_hero");
  const ItemNeed& gift = call.random().pick(kSummonGifts);
  call.grant(ObjectType::kItem, gift.id, gift.amount);
  call.world().shared("call_hero").set(std::to_string(call.me().guid()), mine);

  int ahead = 0;
  int behind = 0;
  // Equal counts fall on neither side. If the caller has 3 and the others 5, 3 and 1, one is ahead
  // and one behind, which makes him second.
  const auto count = [&](Amount summons) {
    if (summons > mine) ++ahead;
    if (summons < mine) ++behind;
  };
  for (const Character& computer : call.world().computers()) count(computerSummons(computer));
  for (const Character& other : call.world().players()) {
    if (other.guid() != call.me().guid()) count(other.role()["call_hero_all"]);
  }
  call.replyFields(role, {"call_hero", "call_hero_all"});
  call.reply("ladder", ahead + 1);
  call.reply("lose", behind);
}

}  // namespace

Json trainingSlots(const Character& character) {
  Json slots = Json::list();
  for (int index = 1; index <= kTrainingSlots; ++index) {
    const Record slot = character.state("train").child(index);
    slots.push({{"index", index}, {"hero", slot["hero"]}, {"start_stamp", slot["start_stamp"]}});
  }
  return numbersAsText(slots);
}

// Requests are looked up by these names, and `add` throws on one that is already taken.
void addActivityCommands(Commands& commands) {
  commands.add("activity.activity_info", activityInfo);
  commands.add("activity.daily", daily);
  commands.add("activity.baozi", baozi);
  commands.add("activity.moon_eat", moonEat);
  commands.add("activity.night_food", nightFood);
  commands.add("activity.getLevelReward", getLevelReward);
  commands.add("activity.getRushLevel", getRushLevel);
  commands.add("activity.getDayPayAll", getDayPayAll);
  commands.add("activity.getFuGu", getFuGu);
  commands.add("activity.getLevelLadder", getLevelLadder);
  commands.add("activity.getPowerLadder", getPowerLadder);
  commands.add("activity.jiaochang_go", jiaochangGo);
  commands.add("activity.twisted_daily", twistedDaily);
  commands.add("activity.guaguale", guaguale);
  commands.add("activity.lottery_on", lotteryOn);
  commands.add("activity.pan", pan);
  commands.add("activity.call_hero", callHero);
}

}  // namespace tripod::realm
