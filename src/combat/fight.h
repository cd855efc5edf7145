#pragma once

#include <vector>

#include "combat/battle_record.h"
#include "combat/rules.h"

namespace tripod {
class Tables;
}

namespace tripod::combat {

/// The rounds after which an attacker that has not won has lost.
constexpr int kRoundLimit = 30;

struct Fight {
  /// In replay form, with `results`, and with the health that is left in `hp` of every hit.
  BattleRetval retval;
  /// What each hero has left, never below 0, by its `index` in the record.
  std::vector<double> health;

  bool attackerWon() const { return retval.won(); }
};

/// Numbers the heroes and fights to the end, both sides casting each stratagem as soon as it is ready.
Fight fightToTheEnd(BaseInfo sides, const Tables& tables, const Rules& rules, int roundLimit = kRoundLimit);

}  // namespace tripod::combat
