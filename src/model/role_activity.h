#pragma once

#include <string>
#include <vector>

#include "data/reward.h"
#include "data/table.h"

namespace tripod {

class Fields;

/// The daily drill.
struct DrillInfo {
  LootList items;
  int max = 0;
  int times = 0;
  /// 0 while a drill is open.
  int bOk = 1;

  void fields(Fields& f);
};

struct ExploreCell {
  ObjectType type = ObjectType::kNone;
  int item_id = 0;
  Amount number = 0;

  void fields(Fields& f);
};

struct LotteryInfo {
  /// The last draw's sum and the player's bet on it; 0 for no bet.
  int open_number = 0;
  int old_number = 0;
  /// Today's bet and stake.
  int now_number = 0;
  Amount buy_gold = 0;
  Amount gold_all = 0;

  void fields(Fields& f);
};

struct TrainSlot {
  /// 0 for a free slot.
  int hero = 0;
  Seconds start_stamp = 0;
  /// The slot it fills, 1 to 4, whatever its place in the list.
  int index = 0;

  void fields(Fields& f);
};

/// The reply of "activity.activity_info".
struct ActivityData {
  DrillInfo jiaochang_info;
  /// In ring order.
  Table<ExploreCell> explore_list;
  LotteryInfo lottery;
  /// By slot; a slot without an entry reads as free.
  Table<TrainSlot> train_info;

  void fields(Fields& f);
};

struct RankingEntry {
  Guid guid = 0;
  std::string char_name;
  int level = 0;
  double power = 0;
  int hero_id = 0;

  void fields(Fields& f);
};

/// The daily activities and the two rankings, with the player's places (0 for none).
struct RoleActivity {
  /// Whether the server has sent `data`.
  bool loaded = false;
  ActivityData data;
  std::vector<RankingEntry> level_ladder;
  int my_level_ladder = 0;
  std::vector<RankingEntry> power_ladder;
  int my_power_ladder = 0;
};

}  // namespace tripod
