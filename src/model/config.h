#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/flag_string.h"
#include "data/reward.h"
#include "model/activity_config.h"
#include "model/config_values.h"

namespace tripod {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  bool operator==(const Rgb&) const = default;
};

/// The player levels that open features.
struct LevelLimits {
  int arena = 6;
  int fragment_robbing = 16;
  int ladder_war = 32;
  int hero_training = 12;
  int ring_contest = 3;
  int legion = 28;
};

/// The server's configuration and the client's own tables. Every `Table` here is counted from 1. The attribute names
/// come from `attributeName` in "data/attribute.h".
struct Config {
  static constexpr LevelLimits level_limit{};
  /// The name colour of a grade; grades outside 1 to 5 get the nearest one's.
  static Rgb class_color(int grade);
  /// The name of a legion title, 1 to 4; else "".
  static std::string guild_title(int title);

  bool loaded = false;
  /// The day of the month on which the configuration loaded.
  int day = 0;
  /// Server time minus device time. On the wire it is the server's present time: see `Player::loadConfig`.
  Seconds fix_time = 0;
  /// Soldiers a troop may hold per player level.
  int soldier_ratio = 5;
  int user_center = 0;

  // Stamina, provisions and orders.
  Seconds action_point_refresh_interval = 0;
  int max_action_point = 0;
  int max_hay = 0;
  int max_order = 0;
  RecoverOffer recover_ap;

  // Battle, lineup and campaign.
  double combat_crit_hurt = 0;
  double combat_block_hurt = 0;
  Table<TroopStep> troop_number_list;
  Seconds soldier_cold_time = 0;
  VipQueueOffer soldier_cold_time_open;
  AccelerateOffer soldier_cold_time_accelerate;
  Amount map_reset_req = 0;
  VipLimits map_reset_vip;

  // Recruiting; the lists are by kind, 1 to 3.
  Table<Amount> twisted_req;
  Table<Seconds> twisted_stamp;
  int twisted_free_max = 0;
  int twisted_hero_times_get_a = 0;

  // Events.
  std::vector<ActivityConfig> system_activity_config;
  FlagString activity_show;
  FlagString activity_time_limit_show;
  FlagString reward_show;
  /// The end of the realm's opening period.
  Seconds open_time = 0;
  VipLimits twisted_daily_max;
  Amount twisted_daily_req_stone = 0;
  SummonPrices callhero_info;
  /// The price of the day's n-th shake; the last one holds from there on.
  Table<Amount> cash_cow_stone;
  VipLimits cash_cow_by_vip;
  Amount guaguale_req = 0;
  VipLimits guaguale_times_vip;
  LotteryStakes lottery_info;
  /// Item ids by wheel slot.
  Table<int> pan_item_list;
  Reward level_up_rush;
  /// By slot.
  Table<int> hero_train_open_vip;
  Amount hero_train_stone = 0;

  // Stratagems; the levels are by slot.
  DrawPrices open_mice_req;
  Table<int> mice_open_level;

  // Mounts; catching prices and feeding experience are by grade.
  Table<CatchPrices> horse_catch_req;
  Table<Amount> horse_feed;
  Amount catch_refresh_req = 0;
  VipLimits horse_catch_refresh_by_vip;
  int twisted_horse_times_get_a = 0;
  VipLimits horse_train_max;
  Amount horse_train_stone = 0;
  Amount horse_genius_open = 0;
  int horse_genius_reset_max = 0;
  Amount horse_genius_reset_stone = 0;
  Amount horse_reset_attribute = 0;

  // Camp and contests.
  /// Camp levels by deputy slot.
  Table<int> camp_fujiang_open_req;
  TaskGains camp_gw_get;
  Amount gw_refuse_req_stone = 0;
  Seconds challenge_occupy_stamp = 0;
  RingGrowth challenge_time_add;
  Seconds ladder_war_stamp = 0;

  // Legion.
  Amount guild_create = 0;
  /// 1 with silver, 2 with ingots.
  Table<Donation> guild_donate;
  Table<Incense> shangxiang;
  Seconds boss_stamp = 0;
  Table<std::string> guild_fb_desc;
  Table<std::string> guild_tz_desc;
  Seconds guild_tz_stamp = 0;

  // Top-up.
  Table<PayOffer> pay_list;
  Table<BonusTier> pay_stone_bei;
  /// 1 one wheel turn, 2 five.
  Table<PayOffer> buy_pan_times;

  void fields(Fields& f);
};

}  // namespace tripod
