#pragma once

#include "features/battle/animation_waits.h"
#include "features/battle/battle_stage.h"
#include "features/battle/formation.h"

namespace tripod {

class SE;

/// Plays a round object, one step at a time. Each step applies its share of the object to the battlefield at once,
/// starts the animations that show it, and adds those that must end before the next step to `waits`. A hero whom the
/// object names but the fight lacks is passed over.
///
/// A hero's action is start, hits and after-effects; a stratagem is its effect and then its hits.
class DisplaySteps {
 public:
  DisplaySteps(combat::Battlefield& field, const BattleStage& stage, Formation& formation, const Tables& tables, SE& se)
      : field_(field), stage_(stage), formation_(formation), tables_(tables), se_(se) {}

  void playHeroStartAni(const combat::RoundObject& action, AnimationWaits& waits);
  void playHeroHurtAni(const combat::RoundObject& object, AnimationWaits& waits);
  void playHeroFanjiAni(const combat::RoundObject& action, AnimationWaits& waits);
  void playMiceSkillAni(const combat::RoundObject& cast, AnimationWaits& waits);
  /// The animations that this fight's heroes and stratagems may play.
  std::vector<std::string> animations() const;
  /// For energy gained between two steps.
  void showEnergy() const { stage_.update_spirit(); }

 private:
  void showHit(const combat::RoundObject& object, std::size_t position, AnimationWaits& waits);
  void lunge(HeroFigure& actor, const combat::RoundObject& action);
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
