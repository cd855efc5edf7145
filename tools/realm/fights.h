#pragma once

#include "base/json.h"
#include "combat/fight.h"

namespace tripod::realm {

class Character;
class World;

struct Replay : combat::Fight {
  /// The battle record as the client reads it: `{"retval": ...}`, to send as a reply's `result` or to store. More of
  /// the outcome, such as `add_exp`, can be set in `retval` first.
  Json record() const;
};

/// The character's lineup and stratagems as they are now.
combat::Side sideOf(const Character& character);

/// Fights to the end with the world's dice and configuration; changes nobody. An attacker that has not won within the
/// rounds has lost. For a side that is no character's, see "combat/lineup.h".
Replay fight(World& world, combat::Side attacker, combat::Side defender, int rounds = combat::kRoundLimit);

}  // namespace tripod::realm
