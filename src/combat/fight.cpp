/*
 * Fights a battle without a screen and writes the record that a replay needs. Recorder is a loop
 * over the stepper's `Next` values: the stepper decides what happens, the Battlefield applies it
 * at once, and the finished object is copied into the current clash. Stepper and Recorder work on
 * the same Battlefield, so each decision sees the hits before it. `fightToTheEnd` then reads
 * result and health from that field.
 */
#include "combat/fight.h"

#include <algorithm>

#include "combat/stepper.h"

namespace tripod::combat {
namespace {

using Next = Stepper::Next;

/// Runs the stepper without a screen, applying each round object at once and writing it down.
class Recorder {
 public:
  Recorder(Battlefield& field, const Rules& rules, RuleSet ruleSet)
      : field_(field), stepper_(makeStepper(ruleSet, field, rules)), earlier_(ruleSet != RuleSet::kCurrent) {}

  // The limit itself is still fought: with 30, the loop stops once the stepper reaches round 31.
  // The clashes are moved out, so a Recorder is good for one run.
  std::vector<Clash> run(int roundLimit) {
    Next next = Next::kColumn;
    while (next != Next::kEnd && stepper_->round() <= roundLimit) next = step(next);
    return std::move(clashes_);
  }

 private:
  // `juqi` fills `turn_` and `act` uses it, so an action is valid only straight after its wind-up.
  Next step(Next next) {
    switch (next) {
      case Next::kColumn: return stepper_->startingCompute();
      case Next::kAction: return act();
      case Next::kRotation: return rotate();
      default: return stepper_->juqi(turn_);
    }
  }

  Next act() {
    field_.beginRound(turn_);
    if (earlier_) {
      field_.applyEarlierTurnStart(turn_);
      if (stepper_->combatHurtCompute(turn_) == Next::kHits) applyHits(turn_);
    } else {
      field_.applyTurnStart(turn_);
      if (stepper_->combatHurtCompute(turn_) == Next::kHits) {
        applyHits(turn_);
        // Reached only when the strike had hits; a turn lost to a stun has no after-effects.
        field_.applyAfterEffects(turn_);
      }
    }
    // A replay learns the actor's anger and its side's energy from the record alone.
    const BattleHero& actor = *field_.hero(turn_.a_index);
    turn_.anger = actor.anger;
    turn_.power_v = field_.team(actor.camp).power_v;
    // Stores a copy, as `turn_` is reused. It goes in before the stratagems, so that a replay
    // meets them in the order in which they took effect.
    clashes_.back().round_arr.push_back(turn_);

    castStratagem(Camp::kDefender);
    castStratagem(Camp::kAttacker);
    return Next::kTurn;
  }

  // Casts at most one stratagem for the side. Nothing is recorded if none is ready or the stepper
  // declines the cast.
  void castStratagem(Camp camp) {
    const StratagemEntry* stratagem = field_.team(camp).firstReadyStratagem();
    auto cast = stratagem ? stepper_->cast(camp, *stratagem) : std::nullopt;
    if (!cast) return;
    field_.applyCast(*cast);
    applyHits(*cast);
    clashes_.back().round_arr.push_back(std::move(*cast));
  }

  void applyHits(RoundObject& object) {
    for (std::size_t i = 0; i < object.targets().size(); ++i) {
      if (earlier_) {
        field_.applyEarlierHit(object, i, false);
      } else {
        field_.applyHit(object, i);
      }
      TargetEntry& entry = (*object.round)[i];
      // Overwrites the planned health with what the field holds after this hit. If two entries
      // strike one hero, each shows the health at its own point.
      entry.hp = field_.hero(entry.d_index)->hp;
    }
  }

  Next rotate() {
    field_.team(Camp::kAttacker).rotate();
    field_.team(Camp::kDefender).rotate();
    stepper_->restartColumns();
    // Opens a clash with each rotation, which together with the one at the start keeps clash and
    // rotation in step. `duelOf` relies on this when it rotates between clashes.
    clashes_.emplace_back();
    return Next::kColumn;
  }

  Battlefield& field_;
  std::unique_ptr<Stepper> stepper_;
  bool earlier_;
  RoundObject turn_;
  std::vector<Clash> clashes_{1};
};

}  // namespace

Fight fightToTheEnd(BaseInfo sides, const Tables& tables, const Rules& rules, int roundLimit, RuleSet ruleSet) {
  // Comes before the Battlefield is built, because hits and turns find their heroes by these
  // numbers.
  numberHeroes(sides);
  Battlefield field(sides, tables);
  prepareEarlierFight(ruleSet, field);

  Fight fight;
  fight.retval.combat = Recorder(field, rules, ruleSet).run(roundLimit);
  // The attacker has to stand and the defender to have fallen. Reaching the round limit, or both
  // sides falling, counts as a loss.
  fight.retval.results = !field.team(Camp::kAttacker).wipedOut() && field.team(Camp::kDefender).wipedOut();
  fight.retval.baseInfo = std::move(sides);
  for (const BattleHero& hero : field.heroes()) fight.health.push_back(std::max(0.0, hero.hp));
  fight.healthReport = field.healthReport();
  return fight;
}

}  // namespace tripod::combat
