/*
 * Names each member of the player record together with its key, in one list that serves both
 * reading and writing. The split into several statements is only layout, as they all feed the same
 * `Fields` object.
 */
#include "model/role.h"

#include "data/fields.h"

namespace tripod {

// A member added to the record must be listed here too, or it is neither read nor written.
void Role::fields(Fields& f) {
  f("guid", guid)("sig_uid", sig_uid)("char_name", char_name)("vip", vip)("vip_exp", vip_exp)("power", power);
  f("map", map)("troop_id", troop_id)("help_nav_step", help_nav_step)("first_guide", first_guide)("gold", gold);
  f("gold_all", gold_all)("stone", stone)("honour", honour)("honour_all", honour_all)("action_point", action_point);
  // Each of these values belongs with its stamp: regeneration computes the points due from the
  // pair, so one without the other would credit the wrong amount.
  f("ap_stamp", ap_stamp)("hay", hay)("hay_stamp", hay_stamp)("order", order)("order_stamp", order_stamp);
  // `daily_consume_gift` is also zeroed locally by `Player::zero_clock_reset` when the date
  // changes.
  f("buy_ap", buy_ap)("buy_hay", buy_hay)("buy_order", buy_order)("daily_consume_gift", daily_consume_gift);
  f("sign_in_day", sign_in_day)("sign_in_stamp", sign_in_stamp)("login_days", login_days);
  f("pay_continue_days", pay_continue_days)("payment", payment)("register_time", register_time);
  f("level_reward", level_reward)("vip_gift", vip_gift)("item_buy_one", item_buy_one)("rush_level", rush_level);
  f("first_twisted_egg", first_twisted_egg)("hero_times", hero_times)("twisted_hero_times", twisted_hero_times);
  f("twisted_daily", twisted_daily)("twisted_horse_times", twisted_horse_times)("call_hero", call_hero);
  // The counters from `equip_enchant_times` to `leitai_win_times` are read by the main quest goals
  // as progress.
  f("call_hero_all", call_hero_all)("equip_enchant_times", equip_enchant_times);
  f("horse_catch_times", horse_catch_times)("horse_train_times", horse_train_times);
  f("map_combat_times", map_combat_times)("mice_times", mice_times)("soldier_times", soldier_times);
  f("arena_combat_times", arena_combat_times)("leitai_win_times", leitai_win_times);
  f("cash_cow_times", cash_cow_times)("guaguale", guaguale)("moon_eat", moon_eat)("fugu_get", fugu_get);
  f("xunxiang", xunxiang)("ap_get_stamp", ap_get_stamp)("map_reset", map_reset)("sweeping_stamp", sweeping_stamp);
  f("challenge_stamp", challenge_stamp)("ladder_war", ladder_war)("ladder_war_get", ladder_war_get);
  f("ladder_war_stamp", ladder_war_stamp)("soldier_stamp", soldier_stamp)("soldier_vip_stamp", soldier_vip_stamp);
  f("soldier_vip_stamp_open", soldier_vip_stamp_open)("horse_genius_reset", horse_genius_reset);
  // Read by position, with the stat's number as index, when a hero's legion bonus is computed.
  f("guild_skills", guild_skills);
}

}  // namespace tripod
