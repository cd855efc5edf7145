#pragma once

#include "data/units.h"

namespace tripod::realm {

class Call;

/// The actions that the daily quests count, by their catalogue numbers.
enum class DailyAction {
  kStageFight = 1,
  kTreasureFight,
  kEnchanting,
  kArenaFight,
  kCampTask,
  kMountCatch,
  kUnsealing,
  kRecruiting
};

/// Notes actions that the character has been served today, which his reports of progress cannot exceed.
void serveDaily(Call& call, DailyAction action, Amount amount = 1);

}  // namespace tripod::realm
