#pragma once

#include <string>
#include <vector>

#include "data/number_list.h"
#include "data/pictures.h"
#include "data/units.h"

namespace tripod {

class Fields;
class Tables;
struct TaskGains;

struct CampInfo {
  static constexpr int kOrdersPerTask = 1;

  int level = 0;
  Amount exp = 0;
  /// The deputies' instance ids by slot, 0 for an empty one.
  NumberList fujiang;
  /// The treasure bowl: its level and the silver that it held at the stamp.
  int jbp_level = 0;
  Amount jbp_gold = 0;
  Seconds jbp_stamp = 0;
  /// The tower's level.
  int tqt_level = 0;
  /// The present task.
  int gw_id = 0;
  Seconds gw_stamp = 0;
  /// The type of a wild mount waiting to be caught; 0 for none.
  int gw_horse = 0;

  /// What a task pays at the camp's level.
  Amount taskExp(const TaskGains& base) const;
  Amount taskHonour(const TaskGains& base) const;
  /// The silver ready in the bowl; without a stamp nothing is produced.
  Amount bowlGoldAt(const Tables& tables, Seconds now) const;
  void fields(Fields& f);
};

struct CampRankEntry {
  Guid guid = 0;
  std::string char_name;
  /// The camp's level.
  int level = 0;
  int player_level = 0;
  int icon = kDefaultIcon;

  void fields(Fields& f);
};

struct RoleCamp {
  CampInfo info;
  std::vector<CampRankEntry> rank;
};

}  // namespace tripod
