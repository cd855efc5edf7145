#pragma once

#include "shell/params/camp_params.h"

namespace tripod {

/// The two small games hold a task's reward back until they are won, and then hand it to the camp.
struct ShakeGameWon {
  static constexpr auto kMethod = "gw_shake_complete";
  CampReward data;
};

struct SlashGameWon {
  static constexpr auto kMethod = "gw_hua_complete";
  CampReward data;
};

}  // namespace tripod
