#pragma once

#include "data/flag_string.h"
#include "data/units.h"

namespace tripod {

class Fields;

struct PayInfo {
  /// The ingot packages bought at least once.
  FlagString pay_first;
  /// Ingots bought since the last bonus claim; not counted while `stone_get` is set.
  Amount stone = 0;
  int stone_get = 0;
  /// The month card: when it was bought (0: never), its daily ingots and the days claimed.
  Seconds month_start = 0;
  Amount month_value = 0;
  FlagString month_get;
  /// Wheel turns held and used.
  int pan_times = 0;
  int use_pan_times = 0;

  void fields(Fields& f);
};

/// The top-up state.
struct RolePay {
  PayInfo info;
};

}  // namespace tripod
