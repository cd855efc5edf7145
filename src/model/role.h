#pragma once

#include <string>

#include "data/flag_string.h"
#include "data/number_list.h"
#include "data/units.h"

namespace tripod {

class Fields;

/// The player record. Stamps are seconds of server time. Read and write it with "data/fields.h".
struct Role {
  static constexpr int kGuideFinished = 127;

  Guid guid = 0;
  std::string sig_uid;
  std::string char_name;
  int vip = 0;
  Amount vip_exp = 0;
  /// The lineup's power as last reported to the server.
  double power = 0;
  /// The furthest stage cleared.
  int map = 0;
  /// The chosen formation.
  int troop_id = 0;
  int help_nav_step = 0;
  FlagString first_guide;

  // Silver, ingots and merit; the totals count everything ever gained.
  Amount gold = 0;
  Amount gold_all = 0;
  Amount stone = 0;
  Amount honour = 0;
  Amount honour_all = 0;

  // Stamina, provisions and orders, with their regeneration stamps and today's purchases.
  int action_point = 0;
  Seconds ap_stamp = 0;
  int hay = 0;
  Seconds hay_stamp = 0;
  int order = 0;
  Seconds order_stamp = 0;
  int buy_ap = 0;
  int buy_hay = 0;
  int buy_order = 0;

  // Gifts and their conditions.
  FlagString daily_consume_gift;
  int sign_in_day = 0;
  Seconds sign_in_stamp = 0;
  int login_days = 0;
  int pay_continue_days = 0;
  Amount payment = 0;
  Seconds register_time = 0;
  FlagString level_reward;
  FlagString vip_gift;
  FlagString item_buy_one;
  int rush_level = 0;

  // Recruiting: first draws by kind, then the counters.
  NumberList first_twisted_egg;
  int hero_times = 0;
  int twisted_hero_times = 0;
  int twisted_daily = 0;
  int twisted_horse_times = 0;
  int call_hero = 0;
  int call_hero_all = 0;

  // Lifetime totals that the main quests count.
  int equip_enchant_times = 0;
  int horse_catch_times = 0;
  int horse_train_times = 0;
  int map_combat_times = 0;
  int mice_times = 0;
  int soldier_times = 0;
  int arena_combat_times = 0;
  int leitai_win_times = 0;

  // Today's uses of the event pages.
  int cash_cow_times = 0;
  int guaguale = 0;
  int moon_eat = 0;
  int fugu_get = 0;
  int xunxiang = 0;
  Seconds ap_get_stamp = 0;

  int map_reset = 0;
  Seconds sweeping_stamp = 0;
  Seconds challenge_stamp = 0;
  /// The floor reached in the last ladder war; 0 for none.
  int ladder_war = 0;
  int ladder_war_get = 0;
  Seconds ladder_war_stamp = 0;
  Seconds soldier_stamp = 0;
  Seconds soldier_vip_stamp = 0;
  int soldier_vip_stamp_open = 0;
  int horse_genius_reset = 0;
  /// The levels of the five legion skills.
  NumberList guild_skills;

  bool guideFinished() const { return help_nav_step >= kGuideFinished; }
  void fields(Fields& f);
};

}  // namespace tripod
