#pragma once

#include <string>

#include "shell/window_names.h"

namespace tripod {

/// Opens "zhaoshi_enchant" for the move with that instance id or, with `hero` set, for that hero's innate move.
struct MoveEnchantParams {
  /// Where the screen returns.
  std::string parent = kLineupWindow;
  int id = 0;
  /// The hero's instance id, 0 for a move of the collection.
  int hero = 0;
};

}  // namespace tripod
