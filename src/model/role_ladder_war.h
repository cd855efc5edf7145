#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/units.h"

namespace tripod {

class Fields;

struct LadderTarget {
  int id = 0;
  /// Absent for an empty place.
  std::optional<std::string> char_name;
  double power = 0;
  int hero_id = 0;
  /// Its floor.
  int ladder = 0;
  Guid playerguid = 0;

  void fields(Fields& f);
};

struct LadderWarInfo {
  /// The floor held now.
  int ladder_war_now = 0;
  /// The time of the last challenge.
  Seconds ladder_war_stamp = 0;
  std::vector<LadderTarget> list;
  /// The floor held at the end of the last war.
  std::optional<int> ladder_war;

  void fields(Fields& f);
};

struct RoleLadderWar {
  LadderWarInfo info;
};

}  // namespace tripod
