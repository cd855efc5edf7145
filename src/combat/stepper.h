#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "combat/battlefield.h"
#include "combat/formulas.h"
#include "combat/rules.h"
#include "combat/skills.h"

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

  virtual ~Stepper() = default;

  /// Queues the current column's heroes, the faster first.
  virtual Next startingCompute() = 0;
  /// Begins the next hero's turn: counts its statuses down and chooses its skill. Writes `turn` for `kAction`.
  virtual Next juqi(RoundObject& turn) = 0;
  /// Works out the action of the turn that `juqi` began.
  virtual Next combatHurtCompute(RoundObject& turn) = 0;
  virtual void restartColumns() = 0;
  /// Pays for a side's stratagem and works it out with the attributes and column of that side's first living front
  /// hero. Nothing when it is not ready or a front army has nobody left.
  virtual std::optional<RoundObject> cast(Camp camp, const StratagemEntry& stratagem) = 0;
  virtual int round() const = 0;
};

/// What every rule set shares: the columns, the order of a column, the round counter and the casting of stratagems.
class ColumnStepper : public Stepper {
 public:
  Next startingCompute() override;
  void restartColumns() override { column_ = 1; }
  std::optional<RoundObject> cast(Camp camp, const StratagemEntry& stratagem) override;
  int round() const override { return round_no_; }

 protected:
  ColumnStepper(Battlefield& field, Rules rules) : field_(field), rules_(std::move(rules)) {}

  /// Takes the next living hero of the column into `current_actor_`. Otherwise null, with what comes instead.
  BattleHero* nextActor(Next& instead);
  /// Counts down the heal over time, whose amount the turn keeps in `heal`, and the bleeding. False when the bleeding
  /// ends the hero, whose turn then hits nobody.
  static bool countDownHealAndBleeding(BattleHero& actor, RoundObject& turn, std::optional<double> RoundObject::*heal);
  /// A plain attack on the hero facing the actor, struck by the rule set's formula. What the hit gives back to the
  /// actor (lifesteal, a reflected blow) is the caller's; none when nobody is there to hit.
  std::optional<PlainHit> strikePlainly(BattleHero& actor, RoundObject& turn,
                                        PlainHit (*strike)(const BattleHero&, const BattleHero&, const Rules&));
  virtual void useSkill(RoundObject& object, const SkillEntry& skill, const SkillUser& user) = 0;

  Battlefield& field_;
  Rules rules_;
  int column_ = 1;
  int round_no_ = 1;
  std::deque<BattleHero*> act_queue_;
  BattleHero* current_actor_ = nullptr;

 private:
  void nextColumn();
};

/// Today's rules.
class CurrentStepper final : public ColumnStepper {
 public:
  CurrentStepper(Battlefield& field, Rules rules) : ColumnStepper(field, std::move(rules)) {}

  Next juqi(RoundObject& turn) override;
  Next combatHurtCompute(RoundObject& turn) override;

 private:
  void useSkill(RoundObject& object, const SkillEntry& skill, const SkillUser& user) override;
  /// False when a tick or a stun costs the hero its action.
  bool countDownStatuses(BattleHero& actor, RoundObject& turn);
  void chooseSkill(BattleHero& actor, RoundObject& turn);
  bool plainAttack(BattleHero& actor, RoundObject& turn);

  /// The skill that the current actor has announced; null for a plain attack.
  const SkillEntry* skill_object_ = nullptr;
};

/// The rules of the two earlier screens. The turn names a skill for the show only; the strike draws again. Silence
/// is counted at each strike, a stun that lands during the wind-up costs the strike, and the strike's lifesteal heals
/// the actor at once, so its record carries no after-effects: `add_hp` there is the heal at the start of the turn.
class EarlierStepper final : public ColumnStepper {
 public:
  EarlierStepper(Battlefield& field, Rules rules) : ColumnStepper(field, std::move(rules)) {}

  Next juqi(RoundObject& turn) override;
  Next combatHurtCompute(RoundObject& turn) override;

 private:
  void useSkill(RoundObject& object, const SkillEntry& skill, const SkillUser& user) override;
  /// The first active skill whose draw comes up; null when none does.
  const SkillEntry* drawActiveSkill(const BattleHero& actor) const;
  bool plainAttack(BattleHero& actor, RoundObject& turn);
};

/// The stepper of a rule set.
std::unique_ptr<Stepper> makeStepper(RuleSet ruleSet, Battlefield& field, Rules rules);

/// What the earlier screens do to a fight before its first turn.
void prepareEarlierFight(RuleSet ruleSet, Battlefield& field);

}  // namespace tripod::combat
