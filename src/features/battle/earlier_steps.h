#pragma once

#include "features/battle/display_steps.h"

namespace tripod {

/// Where the earlier screens differ in playing a round object.
struct EarlierStyle {
  /// A round begins where a hero steps forward or a stratagem is shown; otherwise only at the strike.
  bool roundAtPlayStep = false;
  /// Numbers are waited for, as well as wind-ups and effects.
  bool waitForNumbers = true;
  /// A stunned hero's turn ends where it starts, without waiting for its numbers.
  bool stunnedTurnEndsAtOnce = false;
  /// Every hero whose turn starts raises its weapon, a stunned one too.
  bool everyTurnRaisesTheWeapon = false;
  /// A stratagem holds the whole of the action that it interrupts: the figures and the numbers too.
  bool castFreezesTheAction = false;
};

/// Plays round objects as the earlier screens did, from today's parts: the heal, the tick and further damage at the
/// start of a turn, a stunned hero that only shows its numbers, hits that set the health a record gives or take the
/// damage off the present health, and no after-effects.
class EarlierSteps final : public RoundSteps {
 public:
  EarlierSteps(DisplaySteps& parts, combat::Battlefield& field, EarlierStyle style, bool replay)
      : parts_(parts), field_(field), style_(style), rule_(replay ? HitRule::kRecorded : HitRule::kComputed) {}

  void playHeroStartAni(const combat::RoundObject& action, AnimationWaits& waits) override;
  void beforeStrike(const combat::RoundObject& action) override;
  bool waitsForTurnStart(const combat::RoundObject& action) const override {
    return !(style_.stunnedTurnEndsAtOnce && action.controlRound);
  }
  void playHeroHurtAni(const combat::RoundObject& object, AnimationWaits& waits) override;
  void playHeroFanjiAni(const combat::RoundObject&, AnimationWaits&) override {}
  void playMiceSkillAni(const combat::RoundObject& cast, AnimationWaits& waits) override;
  void freeze(const combat::RoundObject& action, bool frozen) override {
    if (style_.castFreezesTheAction) parts_.freezeFigures(action, frozen);
  }
  std::vector<std::string> animations() const override { return parts_.animations(); }
  void showEnergy() const override { parts_.showEnergy(); }

 private:
  AnimationWaits* numberWaits(AnimationWaits& waits) const { return style_.waitForNumbers ? &waits : nullptr; }

  DisplaySteps& parts_;
  combat::Battlefield& field_;
  EarlierStyle style_;
  HitRule rule_;
};

}  // namespace tripod
