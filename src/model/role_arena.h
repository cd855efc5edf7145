#pragma once

#include <optional>

#include "data/flag_string.h"
#include "data/units.h"

namespace tripod {

class Fields;
class Tables;

struct ArenaInfo {
  static constexpr Seconds kIncomeInterval = 600;

  /// The present place, and the best ever reached; 0 for none.
  int ladder = 0;
  int ladder_max = 0;
  /// The points banked at `stamp`; a stamp of 0 earns nothing.
  Amount integral = 0;
  Seconds stamp = 0;
  /// The rank rewards claimed.
  FlagString reward_str;

  /// The banked points and the income since.
  Amount pointsAt(const Tables& tables, Seconds now) const;
  void fields(Fields& f);
};

struct RoleArena {
  /// Absent until the arena has been opened.
  std::optional<ArenaInfo> info;
};

}  // namespace tripod
