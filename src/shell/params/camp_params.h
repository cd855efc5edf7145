#pragma once

#include "model/display_item.h"

namespace tripod {

/// Opens the camp.
struct CampParams {
  /// Whether the player is greeted.
  bool sound = false;
};

/// What a camp task has paid.
struct CampReward {
  Amount add_camp_exp = 0;
  Amount inc_honour = 0;
  DisplayItems items_list;
  /// Whether the reward popup follows the task's battle.
  bool b_update = false;
};

}  // namespace tripod
