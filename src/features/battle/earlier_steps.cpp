#include "features/battle/earlier_steps.h"

namespace tripod {

using combat::RoundObject;

namespace {

constexpr double kReflectedBelow = 20;

}  // namespace

void EarlierSteps::playHeroStartAni(const RoundObject& action, AnimationWaits& waits) {
  if (style_.roundAtPlayStep) parts_.newRound(action);
  field_.applyEarlierTurnStart(action);
  HeroFigure* actor = parts_.stepForward(action);
  if (!actor) return;

  // The heal and the tick share a place; damage taken back lies below them.
  parts_.showTick(*actor, fx::Number::kHeal, action.add_hp, 0, numberWaits(waits));
  parts_.showTick(*actor, fx::Number::kDamage, action.dotHurt, 0, numberWaits(waits));
  parts_.showTick(*actor, fx::Number::kDamage, action.dec_hp, kReflectedBelow, numberWaits(waits));
  parts_.dropSpentMarkers(*actor, action);
  const combat::BattleHero* hero = field_.hero(action.a_index);
  if (action.controlRound) {
    if (style_.everyTurnRaisesTheWeapon) actor->raiseWeapon();
    actor->checkDeath();
  } else if (action.round && hero && hero->hp >= 0) {
    // A tick that has left it exactly nothing does not stop the wind-up; it falls once the wind-up has ended, so
    // that it does not stand on as living.
    parts_.chargeUp(*actor, action, waits, [actor] { actor->checkDeath(); });
  } else {
    // Its tick has taken its last health: it falls at the end of its recoil.
    waits.add(actor->recoil(waits.ended()));
  }
  actor->updateHeroDisplay();
}

void EarlierSteps::beforeStrike(const RoundObject& action) {
  // A hero that its tick has killed, or that is stunned, strikes nothing and so begins no round.
  const combat::BattleHero* actor = field_.hero(action.a_index);
  const bool strikes = actor && actor->alive() && !action.controlRound;
  if (!style_.roundAtPlayStep && strikes) parts_.newRound(action);
}

void EarlierSteps::playHeroHurtAni(const RoundObject& object, AnimationWaits& waits) {
  for (std::size_t position = 0; position < object.targets().size(); ++position) {
    parts_.showHit(object, position, rule_, waits, numberWaits(waits));
  }
  parts_.afterHits(object);
}

void EarlierSteps::playMiceSkillAni(const RoundObject& cast, AnimationWaits& waits) {
  if (style_.roundAtPlayStep) parts_.newRound(cast);
  parts_.showStratagemEffect(cast, waits);
}

}  // namespace tripod
