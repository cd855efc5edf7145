#pragma once

#include "base/json.h"
#include "combat/fight.h"
#include "data/units.h"

namespace tripod::realm {

class Call;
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

/// The caller attacks with his lineup and loses no soldiers. Only a win gives his troops the experience.
Replay spar(Call& call, combat::Side defender, Amount exp);

}  // namespace tripod::realm
