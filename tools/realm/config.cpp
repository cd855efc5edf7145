/*
 * Builds the reply of "config.get" out of fixed JSON texts and tables of events. configFor lays
 * down the keys that depend on time and character, puts the world's configuration over them and
 * lets listOneWheel edit the merged result. Dates are counted from the world's midnight for
 * standing events and from the day of registration for discounts.
 */
#include "realm/config.h"

#include "model/calendar.h"
#include "realm/character.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

// Lists by VIP have one entry for each of the levels 0 to 13.
constexpr const char* kConfig = R"({
  "action_point_refresh_interval": 300, "max_action_point": 60, "max_hay": 20, "max_order": 20,
  "recover_ap": [50, 20],
  "activity_show": "111111111111", "activity_time_limit_show": "111111", "reward_show": "1111111",
  "user_center": 0,

  "combat_crit_hurt": 1.5, "combat_block_hurt": 0.5,
  "troop_number_list": [[1, 2], [5, 3], [10, 4], [15, 5], [20, 6], [25, 7], [30, 8], [35, 9], [40, 10]],
  "soldier_ratio": 5,
  "soldier_cold_time": 7200, "soldier_cold_time_open": [3, 200], "soldier_cold_time_accelerate": [10, 1800, 30],
  "map_reset_req": 50,
  "map_reset_vip": [0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10],

  "twisted_req": [10000, 80, 280], "twisted_stamp": [600, 86400, 172800], "twisted_free_max": 5,
  "twisted_hero_times_get_a": 10,
  "open_mice_req": [50, 450], "mice_open_level": [1, 19, 39],
  "hero_train_open_vip": [0, 2, 4, 6], "hero_train_stone": 2,

  "horse_catch_req": [[1000, 5], [3000, 10], [10000, 40], [50000, 150], [200000, 500]],
  "catch_refresh_req": 20, "twisted_horse_times_get_a": 20,
  "horse_catch_refresh_by_vip": [5, 8, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 100],
  "horse_feed": [20, 50, 150, 500, 1500],
  "horse_train_max": [10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120, 150, 180, 200], "horse_train_stone": 10,
  "horse_genius_open": 100, "horse_genius_reset_max": 10, "horse_genius_reset_stone": 20,
  "horse_reset_attribute": 100,

  "twisted_daily_max": [1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10], "twisted_daily_req_stone": 20,
  "callhero_info": [10, 5, 18, 100],
  "cash_cow_stone": [2, 5, 10, 10, 20, 20, 30, 30, 40, 50],
  "cash_cow_by_vip": [2, 5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 100],
  "guaguale_req": 20,
  "guaguale_times_vip": [2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 25, 30],
  "lottery_info": [0, 10000, 5000, 1000],
  "pan_item_list": [146, 147, 164, 153, 152, 151],
  "level_up_rush": "200000 500 5000 0 0 0 6 156 2",

  "camp_fujiang_open_req": [1, 2, 4, 6, 9, 12, 16, 20], "camp_gw_get": [200, 50], "gw_refuse_req_stone": 5,
  "challenge_occupy_stamp": 86400, "challenge_time_add": [600, [200, 500, 1000, 2000]],
  "ladder_war_stamp": 120,

  "guild_create": 500,
  "guild_donate": [[10000, 10, 5], [20, 20, 10]],
  "shangxiang": [[10000, 0, 5, 200, 10], [0, 30, 10, 600, 30], [0, 100, 20, 2000, 100]],
  "boss_stamp": 600,
  "guild_fb_desc": ["周二20:00至周三20:00", "周四20:00至周五20:00", "周六20:00至周日20:00"],
  "guild_tz_desc": ["四强赛：周三20:00至22:00", "预决赛：周五20:00至22:00", "冠军赛：周日20:00至22:00"],
  "guild_tz_stamp": 60,

  "pay_list": [
    {"money": 25, "unit": "元", "type": 0, "icon": "images/pay_month.png", "desc": "连续30天每天领"},
    {"money": 6, "unit": "元", "type": 1, "icon": "images/pay_1.png", "desc": "60元宝"},
    {"money": 30, "unit": "元", "type": 1, "icon": "images/pay_2.png", "desc": "300元宝"},
    {"money": 98, "unit": "元", "type": 1, "icon": "images/pay_3.png", "desc": "980元宝"},
    {"money": 198, "unit": "元", "type": 1, "icon": "images/pay_4.png", "desc": "1980元宝"},
    {"money": 328, "unit": "元", "type": 1, "icon": "images/pay_5.png", "desc": "3280元宝"},
    {"money": 648, "unit": "元", "type": 1, "icon": "images/pay_6.png", "desc": "6480元宝"}],
  "pay_stone_bei": [[500, 1.1], [1000, 1.2], [3000, 1.3], [6000, 1.5], [10000, 2]],
  "buy_pan_times": [{"money": 6, "unit": "元"}, {"money": 25, "unit": "元"}]
})";

// Kept as text, because an event's `extra` is sent as a string and is not parsed here. Both
// ladders share it.
constexpr const char* kLadderRewards = R"([
  "200000 1000 5000 0 0 0 6 168 1 6 156 3", "150000 600 3000 0 0 0 6 167 1 6 156 2",
  "100000 400 2000 0 0 0 6 156 1", "50000 200 1000 0 0 0 6 155 2", "20000 100 500 0 0 0 6 155 1"])";

// The three lists under "show" run in parallel: the third cell is item 164 with the picture
// "40164-1" and the name 元宝袋. A change to one list needs the same change in the others.
constexpr const char* kWheel = R"({"req_item": 166, "req_amount": 1, "show": [
  [146, 147, 164, 163, 160, 156], ["40146-1", "40147-1", "40164-1", "40163-1", "40160-1", "40156-1"],
  ["银两袋", "功勋令", "元宝袋", "精良装备箱", "名将碎片袋", "名将令"]]})";

// The defaults mean a whole day and no extra data, so a row names only what differs, as the night
// food does with its start at 21:00.
struct Event {
  const char* id;
  const char* extra = "";
  const char* startTime = "00:00:00";
  const char* endTime = "23:59:59";
};

constexpr Event kStandingEvents[] = {
    {"activity_first_charge"},
    {"activity_charge"},
    {"activity_charge_new_realm"},
    {"activity_charge_continue"},
    {"activity_daily_consume_gift"},
    {"activity_xunxiang"},
    {"activity_night_food", "", "21:00:00", "23:59:59"},
    {"activity_black_shop"},
    {"activity_stone_shop"},
    {"activity_qunyin", R"({"stone": 20})"},
    {"activity_fugu", R"({"require": 30, "reward": "50000 0 1000 0 0 0 6 156 1 6 165 10"})"},
    {"activity_pan", kWheel},
    {"activity_level_ladder", kLadderRewards},
    {"activity_power_ladder", kLadderRewards},
    {"activity_shop_tegong", "[132, 133, 134]"},
};
constexpr Seconds kEventLength = 30 * kSecondsPerDay;

constexpr Event kDiscounts[] = {
    {"activity_hero_hire_discount", "8"}, {"activity_mice_discount", "8"}, {"activity_solider_hire", "2"}};
// Both are counted from the midnight of the registration day. A character made on 1 May has the
// discounts from 4 May 00:00 to 8 May 00:00, which is also his `open_time`.
constexpr Seconds kDiscountsFrom = 3 * kSecondsPerDay;
constexpr Seconds kOpeningPeriod = 7 * kSecondsPerDay;

/// The start of the day nearest to the moment, as a date-time; a change of the clocks moves a day's start by an hour.
std::string nearestMidnightText(Seconds moment) {
  // Half a day is added before the time of day is cut off. A moment of 23:00 on 4 May becomes
  // 11:00 on 5 May and so gives 5 May, and 01:00 on 5 May becomes 13:00 and gives the same date.
  // Without it, the first would fall back to 4 May.
  const CalendarTime date = calendarOf(moment + kSecondsPerDay / 2);
  return fmt::format("{}-{:02}-{:02} 00:00:00", date.year, date.month, date.day);
}

// The show dates repeat the start and end dates, so an event is shown for just as long as it runs.
// The daily hours come from the event itself.
Json scheduleEntry(const Event& event, Seconds from, Seconds until) {
  const std::string start = nearestMidnightText(from);
  const std::string end = nearestMidnightText(until);
  return {{"id", event.id},
          {"startDate", start},
          {"endDate", end},
          {"startShowTime", start},
          {"endShowTime", end},
          {"week", ""},
          {"startTime", event.startTime},
          {"endTime", event.endTime},
          {"extra", event.extra}};
}

Json schedule(Seconds today, Seconds firstDay) {
  Json entries = Json::list();
  for (const Event& event : kStandingEvents) {
    // The window moves along with the current day: on 10 May it reads 9 May to 9 June.
    entries.push(scheduleEntry(event, today - kSecondsPerDay, today + kEventLength));
  }
  for (const Event& event : kDiscounts) {
    // These are listed for a character of whatever age; only their dates tell whether they are on.
    entries.push(scheduleEntry(event, firstDay + kDiscountsFrom, firstDay + kOpeningPeriod));
  }
  return entries;
}

/// In `activity_show`: the moon cakes, their meal and their wheel.
constexpr int kMoonSwitch = 11;

/// The two wheels are never listed at once: the event wheel has the weeks in which the moon cakes are not served.
void listOneWheel(Json& config, Seconds today) {
  // Counts whole weeks of seven days and lets the even ones have the moon cakes. Day 20006 begins
  // week 2858, which is even, and day 20013 begins week 2859, which is odd.
  const bool moonWeek = (today / kSecondsPerDay / 7) % 2 == 0;
  std::string show = config["activity_show"].toText();
  // The switch counts from 1 and the text from 0, so this writes index 10. A shorter text is left
  // as it is; otherwise the configured character is overwritten in either kind of week.
  if (std::ssize(show) >= kMoonSwitch) show[kMoonSwitch - 1] = moonWeek ? '1' : '0';
  config.set("activity_show", show);
  // In the other weeks the schedule already lists the event wheel, so there is nothing to take
  // out.
  if (!moonWeek) return;
  Json kept = Json::list();
  for (const Json& entry : config["system_activity_config"].items()) {
    if (entry["id"].toText() != "activity_pan") kept.push(entry);
  }
  config.set("system_activity_config", kept);
}

}  // namespace

// The text is parsed anew on each call, and since the compiler sees only a string, a slip in its
// JSON shows up at run time.
Json defaultConfig() {
  return Json::parse(kConfig).value();
}

Json configFor(const Character& character) {
  World& world = character.world();
  const Seconds firstDay = midnightOf(character.role()["register_time"]);
  Json config{{"fix_time", world.now()},
              {"open_time", firstDay + kOpeningPeriod},
              {"system_activity_config", schedule(world.midnight(), firstDay)}};
  // A key is replaced as a whole: a configured "system_activity_config" takes the place of the
  // entire schedule and is not merged with it.
  for (const auto& [key, value] : world.config().fields()) config.set(key, value);
  // Has to come last, because "activity_show" enters the reply only through the loop above, and
  // the loop could also put back a wheel that was taken out earlier.
  listOneWheel(config, world.midnight());
  return config;
}

}  // namespace tripod::realm
