#pragma once

#include <functional>

#include "features/battle/animation_waits.h"
#include "features/battle/battle_stage.h"
#include "features/battle/formation.h"

namespace tripod {

class SE;

/// How a process list plays round objects. Each step applies its share of the object to the battlefield at once,
/// starts the animations that show it, and adds those that must end before the next step to `waits`. A hero whom the
/// object names but the fight lacks is passed over.
///
/// A hero's action is start, hits and after-effects; a stratagem is its effect and then its hits.
class RoundSteps {
 public:
  virtual ~RoundSteps() = default;

  virtual void playHeroStartAni(const combat::RoundObject& action, AnimationWaits& waits) = 0;
  /// Just before the action's strike is worked out or, in a replay, shown.
  virtual void beforeStrike(const combat::RoundObject& action) { (void)action; }
  /// Whether the strike waits for what the turn's start has shown; otherwise the next step that waits waits for it.
  virtual bool waitsForTurnStart(const combat::RoundObject& action) const {
    (void)action;
    return true;
  }
  virtual void playHeroHurtAni(const combat::RoundObject& object, AnimationWaits& waits) = 0;
  virtual void playHeroFanjiAni(const combat::RoundObject& action, AnimationWaits& waits) = 0;
  virtual void playMiceSkillAni(const combat::RoundObject& cast, AnimationWaits& waits) = 0;
  /// Holds or lets go of what shows a hero's action that a stratagem interrupts, beyond what its steps wait for.
  virtual void freeze(const combat::RoundObject& action, bool frozen) {
    (void)action;
    (void)frozen;
  }
  /// The animations that this fight's heroes and stratagems may play.
  virtual std::vector<std::string> animations() const = 0;
  /// For energy gained between two steps.
  virtual void showEnergy() const = 0;
};

/// How a hit's damage reaches its target's health: today's way, as a record gives it, or taken off the present health.
enum class HitRule { kToday, kRecorded, kComputed };

/// Today's steps, and the parts of which other ways of playing a fight are made.
class DisplaySteps final : public RoundSteps {
 public:
  DisplaySteps(combat::Battlefield& field, const BattleStage& stage, Formation& formation, const Tables& tables, SE& se)
      : field_(field), stage_(stage), formation_(formation), tables_(tables), se_(se) {}

  void playHeroStartAni(const combat::RoundObject& action, AnimationWaits& waits) override;
  void playHeroHurtAni(const combat::RoundObject& object, AnimationWaits& waits) override;
  void playHeroFanjiAni(const combat::RoundObject& action, AnimationWaits& waits) override;
  void playMiceSkillAni(const combat::RoundObject& cast, AnimationWaits& waits) override;
  std::vector<std::string> animations() const override;
  void showEnergy() const override { stage_.update_spirit(); }

  // The parts. Where `waits` is null, nobody waits for what they start.

  /// When the object begins a round: counts the cool-downs down and shows the round and the energy.
  void newRound(const combat::RoundObject& object);
  /// Names the actor's move, brings its side forward and puts the stratagems' layer away. Null when the object names
  /// no hero of the fight.
  HeroFigure* stepForward(const combat::RoundObject& action);
  /// A heal, then damage numbers one below the other, on the actor.
  void showTicks(HeroFigure& actor, std::initializer_list<std::pair<fx::Number, std::optional<double>>> numbers,
                 AnimationWaits* waits);
  /// One number on the actor, `below` the first place, when the amount is above 0.
  void showTick(HeroFigure& actor, fx::Number kind, std::optional<double> amount, double below, AnimationWaits* waits);
  void dropSpentMarkers(HeroFigure& actor, const combat::RoundObject& action);
  /// The charge-up of the move that the action names, or of a plain attack.
  /// `then` runs when the charge-up has ended.
  void chargeUp(HeroFigure& actor, const combat::RoundObject& action, AnimationWaits& waits,
                std::function<void()> then = {});
  /// One target's hit: its effect (always waited for), its numbers, its statuses.
  void showHit(const combat::RoundObject& object, std::size_t position, HitRule rule, AnimationWaits& waits,
               AnimationWaits* numberWaits);
  /// After the hits, also when there were none: the sound, the actor's display, the energy.
  void afterHits(const combat::RoundObject& object);
  /// Starts the stratagem's cool-down, flashes its name and plays its effect over the field.
  void showStratagemEffect(const combat::RoundObject& cast, AnimationWaits& waits);
  /// The figures of the action's hero and targets, and all that plays on them.
  void freezeFigures(const combat::RoundObject& action, bool frozen);

 private:
  /// Null for a plain attack.
  const SkillRow* moveOf(const combat::RoundObject& action) const;
  std::string hitEffectOf(const combat::RoundObject& object) const;
  bool isAlly(const combat::RoundObject& object, const combat::TargetEntry& entry) const;
  void playSound(const std::string& effect) const;

  combat::Battlefield& field_;
  const BattleStage& stage_;
  Formation& formation_;
  const Tables& tables_;
  SE& se_;
};

}  // namespace tripod
