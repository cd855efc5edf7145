#include <algorithm>
#include <ranges>

#include "data/reward_rows.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/meals.h"
#include "realm/commands.h"
#include "realm/gifts.h"

namespace tripod::realm {
namespace {

/// The sixteen cells of the explore wheel, as item and amount.
constexpr ItemNeed kExploreCells[] = {{110, 5}, {146, 1}, {153, 1}, {114, 1}, {107, 1}, {110, 10}, {147, 1}, {155, 1},
                                      {104, 1}, {157, 2}, {152, 1}, {113, 1}, {108, 1}, {166, 1},  {164, 1}, {156, 1}};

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

Record drillOf(const Character& character) {
  return character.today("jiaochang")
      .withDefaults({{"items", "2 5,2 6,2 10,4 125"}, {"max", 1}, {"times", 0}, {"bOk", 0}});
}

Record lotteryOf(const Character& character) {
  return character.state("lottery").withDefaults(
      {{"open_number", 7}, {"old_number", 0}, {"now_number", 0}, {"buy_gold", 0}, {"gold_all", 0}});
}

void activityInfo(Call& call) {
  call.reply("jiaochang_info", drillOf(call.me()).wire());
  call.reply("explore_list", exploreList());
  call.reply("lottery", lotteryOf(call.me()).wire());
  call.reply("train_info", call.me().state("train").wireList());
}

/// The sign-in. The run goes on from yesterday; a missed day or a complete run starts it anew.
void daily(Call& call) {
  const Record role = call.role();
  const Seconds today = call.world().midnight();
  require(role["sign_in_stamp"] < today, Error::kAlreadyClaimed);

  const auto& gifts = call.tables().BasicDailyReward;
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
  serveLateMeal(call, nightFoodServings(call.isEventOpen(kNightFoodEvent), 0));
  call.restore(kOrder, kNightFoodOrders);
  call.reply("add_order", kNightFoodOrders);
}

void getLevelReward(Call& call) {
  claimGift(call, levelGifts(*call.me().player()), call.role(), "level_reward");
}

void getRushLevel(Call& call) {
  call.role().claim("rush_level");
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
  const auto own = std::ranges::find(everyone, call.me().guid(), &Character::guid);
  call.reply(place, own == everyone.end() ? 0 : own - everyone.begin() + 1);
}

void getLevelLadder(Call& call) {
  ladder(call, levelOf, "my_level_ladder");
}

void getPowerLadder(Call& call) {
  ladder(call, powerOf, "my_power_ladder");
}

}  // namespace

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
}

}  // namespace tripod::realm
