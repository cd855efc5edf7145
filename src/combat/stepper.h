#pragma once

#include <deque>
#include <optional>

#include "combat/battlefield.h"
#include "combat/rules.h"

namespace tripod::combat {

/// Computes a fight one step at a time: who acts, with what, and on whom. It writes round objects and never changes
/// health, so the caller applies each object to the battlefield before asking for the next step.
class Stepper {
 public:
  /// What has to happen after a step.
  enum class Next {
    kColumn,    ///< `startingCompute`
    kTurn,      ///< `juqi`
    kAction,    ///< apply the start of the turn, then `combatHurtCompute`
    kHits,      ///< apply the hits and after-effects, then `juqi`
    kRotation,  ///< rotate both sides, then `restartColumns` and `startingCompute`
    kEnd,
  };

  Stepper(Battlefield& field, Rules rules) : field_(field), rules_(std::move(rules)) {}

  /// Queues the current column's heroes, the faster first.
  Next startingCompute();
  /// Begins the next hero's turn: counts its statuses down and chooses its skill. Writes `turn` for `kAction`.
  Next juqi(RoundObject& turn);
  /// Works out the action of the turn that `juqi` began.
  Next combatHurtCompute(RoundObject& turn);
  void restartColumns() { column_ = 1; }

  /// Pays for a side's stratagem and works it out with the attributes and column of that side's first living front
  /// hero. Nothing when it is not ready or a front army has nobody left.
  std::optional<RoundObject> cast(Camp camp, const StratagemEntry& stratagem);

  int round() const { return round_no_; }

 private:
  void nextColumn();
  /// False when a tick or a stun costs the hero its action.
  bool countDownStatuses(BattleHero& actor, RoundObject& turn);
  void chooseSkill(BattleHero& actor, RoundObject& turn);
  bool plainAttack(BattleHero& actor, RoundObject& turn);

  Battlefield& field_;
  Rules rules_;
  int column_ = 1;
  int round_no_ = 1;
  std::deque<BattleHero*> act_queue_;
  BattleHero* current_actor_ = nullptr;
  /// The skill that the current actor has announced; null for a plain attack.
  const SkillEntry* skill_object_ = nullptr;
};

}  // namespace tripod::combat
