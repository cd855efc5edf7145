#pragma once

#include <vector>

#include "realm/character.h"

namespace tripod::realm {

struct ArmyPlan {
  int level = 1;
  int grade = 2;           ///< Of the heroes and their gear.
  std::uint64_t seed = 0;  ///< The same plan always gives the same army.
  /// When given, these hero types lead the troops instead of drawn ones. Each gets the gear that its fate bonds ask
  /// for.
  std::vector<int> heroes;
};

/// Brings a new character's lord to the level and fills every troop that this allows with a hero, soldiers and the
/// gear that a player of that level would have.
void raiseArmy(const Character& character, const ArmyPlan& plan);

}  // namespace tripod::realm
