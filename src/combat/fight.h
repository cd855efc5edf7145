#pragma once

#include <string>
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
  /// The attacker's health as a report to the server gives it.
  std::string healthReport;

  bool attackerWon() const { return retval.won(); }
};

/// Numbers the heroes and fights to the end, both sides casting each stratagem as soon as it is ready. The record is
/// in the form that a screen of that rule set replays: for the earlier ones, the heal at the start of a turn in
/// `add_hp` and no after-effects.
Fight fightToTheEnd(BaseInfo sides, const Tables& tables, const Rules& rules, int roundLimit = kRoundLimit,
                    RuleSet ruleSet = RuleSet::kCurrent);

}  // namespace tripod::combat
