/*
 * Binds the configuration to its wire keys and holds two fixed client tables, the grade colours
 * and the legion titles. The tables are static and need no loaded configuration.
 */
#include "model/config.h"

#include <algorithm>
#include <array>

#include "data/fields.h"

namespace tripod {

// Each key is the contract with the server and must stay as it is even if its member is renamed. A
// new setting needs a binding here, or it keeps its default. `loaded` and `day` are left out
// because they describe the client's own loading.
void Config::fields(Fields& f) {
  f("fix_time", fix_time)("soldier_ratio", soldier_ratio)("user_center", user_center);
  f("action_point_refresh_interval", action_point_refresh_interval)("max_action_point", max_action_point);
  f("max_hay", max_hay)("max_order", max_order)("recover_ap", recover_ap)("combat_crit_hurt", combat_crit_hurt);
  f("combat_block_hurt", combat_block_hurt)("troop_number_list", troop_number_list);
  f("soldier_cold_time", soldier_cold_time)("soldier_cold_time_open", soldier_cold_time_open);
  f("soldier_cold_time_accelerate", soldier_cold_time_accelerate)("map_reset_req", map_reset_req);
  // `VipLimits` has no `fields` of its own, so its inner table is bound directly and the key holds
  // the bare list. The other VIP limits below do the same.
  f("map_reset_vip", map_reset_vip.limits)("twisted_req", twisted_req)("twisted_stamp", twisted_stamp);
  f("twisted_free_max", twisted_free_max)("twisted_hero_times_get_a", twisted_hero_times_get_a);
  f("system_activity_config", system_activity_config)("activity_show", activity_show);
  f("activity_time_limit_show", activity_time_limit_show)("reward_show", reward_show)("open_time", open_time);
  f("twisted_daily_max", twisted_daily_max.limits)("twisted_daily_req_stone", twisted_daily_req_stone);
  f("callhero_info", callhero_info)("cash_cow_stone", cash_cow_stone)("cash_cow_by_vip", cash_cow_by_vip.limits);
  f("guaguale_req", guaguale_req)("guaguale_times_vip", guaguale_times_vip.limits)("lottery_info", lottery_info);
  f("pan_item_list", pan_item_list)("level_up_rush", level_up_rush)("hero_train_open_vip", hero_train_open_vip);
  f("hero_train_stone", hero_train_stone)("open_mice_req", open_mice_req)("mice_open_level", mice_open_level);
  f("horse_catch_req", horse_catch_req)("horse_feed", horse_feed)("catch_refresh_req", catch_refresh_req);
  f("horse_catch_refresh_by_vip", horse_catch_refresh_by_vip.limits);
  f("twisted_horse_times_get_a", twisted_horse_times_get_a)("horse_train_max", horse_train_max.limits);
  f("horse_train_stone", horse_train_stone)("horse_genius_open", horse_genius_open);
  f("horse_genius_reset_max", horse_genius_reset_max)("horse_genius_reset_stone", horse_genius_reset_stone);
  f("horse_reset_attribute", horse_reset_attribute)("camp_fujiang_open_req", camp_fujiang_open_req);
  f("camp_gw_get", camp_gw_get)("gw_refuse_req_stone", gw_refuse_req_stone);
  f("challenge_occupy_stamp", challenge_occupy_stamp)("challenge_time_add", challenge_time_add);
  f("ladder_war_stamp", ladder_war_stamp)("guild_create", guild_create)("guild_donate", guild_donate);
  f("shangxiang", shangxiang)("boss_stamp", boss_stamp)("guild_fb_desc", guild_fb_desc);
  // The offers in `pay_list` and `buy_pan_times` are records with named keys, whereas the tiers of
  // `pay_stone_bei` are lists read by position.
  f("guild_tz_desc", guild_tz_desc)("guild_tz_stamp", guild_tz_stamp)("pay_list", pay_list);
  f("pay_stone_bei", pay_stone_bei)("buy_pan_times", buy_pan_times);
}

Rgb Config::class_color(int grade) {
  constexpr std::array kColors{Rgb{170, 120, 64}, Rgb{28, 98, 4}, Rgb{46, 207, 236}, Rgb{191, 72, 241}, Rgb{255, 0, 0}};
  // `clamp<int>` turns the unsigned size into an int, so a negative grade is compared as negative
  // and ends at 1. Grade 0 gives index 0, grade 3 index 2, and grade 9 is cut to 5 and gives index
  // 4.
  return kColors[std::clamp<int>(grade, 1, kColors.size()) - 1];
}

std::string Config::guild_title(int title) {
  // The table lives only for this statement, so the title has to be returned by value. Title 2
  // gives "副团长".
  return Table<std::string>{"团长", "副团长", "精英", "新丁"}[title];
}

}  // namespace tripod
