/*
 * Plays one round object on the screen: a hero's start of turn, the hits, the after-effects, or a
 * stratagem's cast. Each step first applies the object to the battlefield and then lets the
 * figures and the stage show the new state, so the order inside a step matters. Animations that
 * must end before the next step go into the caller's `AnimationWaits`. Effects and names come from
 * the tables, with plain effects or the record's own where a row is missing.
 */
#include "features/battle/display_steps.h"

#include "common/display/motions.h"
#include "data/tables.h"
#include "engine/widgets/widget.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

using combat::Camp;
using combat::RoundObject;
using combat::TargetEntry;

// These stand in for an action whose skill has no row in the table.
constexpr auto kPlainChargeUp = "in_1000";
constexpr auto kPlainCut = "skill_1029";
constexpr auto kPlainThrust = "skill_1014";
constexpr Vec2 kAttackersStratagem{320, 630};
constexpr Vec2 kDefendersStratagem{320, 432};
/// How far below the first a second number starts.
constexpr double kSecondTickDrop = 50;
constexpr double kReflectDrop = 30;

// Without `waits` the number still plays, but nothing waits for its end.
void showAmount(const HeroFigure& figure, fx::Number kind, double amount, double below, AnimationWaits* waits) {
  Armature& number = fx::showNumber(figure.effects(), kind, amount, below, waits ? waits->ended() : fx::Ended());
  if (waits) waits->add(number);
}

/// Shows the amount if it is above 0, and tells whether it is.
bool popNumber(const HeroFigure& figure, fx::Number kind, std::optional<double> amount, double below,
               AnimationWaits* waits) {
  if (amount.value_or(0) <= 0) return false;
  showAmount(figure, kind, *amount, below, waits);
  return true;
}

// Markers are only switched on here; `dropSpentMarkers` switches them off at the hero's own turn.
void showStatuses(Node& effects, const TargetEntry& entry, combat::AttributeShift shift) {
  if (entry.dotRound) fx::setMarker(effects, fx::Marker::kDamageOverTime, true);
  if (entry.controlRound) fx::setMarker(effects, fx::Marker::kStun, true);
  if (entry.chenmoRound) fx::setMarker(effects, fx::Marker::kSilence, true);
  if (entry.miss) fx::showMiss(effects);
  if (shift.attack != 0) fx::showAttackChange(effects, shift.attack);
  if (shift.defence != 0) fx::showDefenceChange(effects, shift.defence);
}

}  // namespace

// The field is updated before the figure is looked up, so a turn counts even when there is no
// figure to show it. Healing and damage over time come before the death check, and that before the
// charge.
void DisplaySteps::playHeroStartAni(const RoundObject& action, AnimationWaits& waits) {
  newRound(action);
  field_.applyTurnStart(action);
  HeroFigure* actor = stepForward(action);
  if (!actor) return;

  showTicks(*actor, {{fx::Number::kHeal, action.continueh_hp}, {fx::Number::kDamage, action.dotHurt}}, &waits);
  actor->checkDeath();
  dropSpentMarkers(*actor, action);
  // It is the presence of `controlRound` that counts, not its value: at 0 the stun marker has just
  // been dropped, yet the hero still recoils instead of charging up.
  if (action.controlRound || !action.round) {
    waits.add(actor->recoil(waits.ended()));
  } else {
    chargeUp(*actor, action, waits);
  }
  actor->updateHeroDisplay();
}

// All targets are hit in the same step and share one list of waits, numbers included. Sound and
// energy follow once for the whole object, not once per target.
void DisplaySteps::playHeroHurtAni(const RoundObject& object, AnimationWaits& waits) {
  for (std::size_t position = 0; position < object.targets().size(); ++position) {
    showHit(object, position, HitRule::kToday, waits, &waits);
  }
  afterHits(object);
}

void DisplaySteps::playHeroFanjiAni(const RoundObject& action, AnimationWaits& waits) {
  field_.applyAfterEffects(action);
  HeroFigure* actor = formation_.figure(action.a_index);
  if (!actor) return;

  popNumber(*actor, fx::Number::kHeal, action.add_hp, 0, &waits);
  // The loss starts 30 lower whether or not a heal is shown above it. The step waits for the
  // numbers but not for this recoil.
  if (popNumber(*actor, fx::Number::kDamage, action.dec_hp, kReflectDrop, &waits)) {
    actor->recoil();
    actor->checkDeath();
  }
  actor->updateHeroDisplay();
}

void DisplaySteps::playMiceSkillAni(const RoundObject& cast, AnimationWaits& waits) {
  showStratagemEffect(cast, waits);
}

void DisplaySteps::newRound(const RoundObject& object) {
  // False means that there is no new round to show, so the label and the energy stay as they are.
  if (!field_.beginRound(object)) return;
  stage_.showRound(field_.shownRound());
  stage_.update_spirit();
}

// Returns null, with the layers untouched, if the actor has no figure. Otherwise it hides the
// stratagem layer, which `showStratagemEffect` brings back.
HeroFigure* DisplaySteps::stepForward(const RoundObject& action) {
  HeroFigure* actor = formation_.figure(action.a_index);
  if (!actor) return nullptr;
  const SkillRow* move = moveOf(action);
  actor->announce(move ? move->name : "");
  formation_.raise(field_.actingCamp(action));
  stage_.effectLayer().setVisible(false);
  return actor;
}

// The offset grows only after a number that was shown. A heal of 120 and damage of 80 start at 0
// and 50; with no heal, the damage starts at 0.
void DisplaySteps::showTicks(HeroFigure& actor,
                             std::initializer_list<std::pair<fx::Number, std::optional<double>>> numbers,
                             AnimationWaits* waits) {
  double below = 0;
  for (const auto& [kind, amount] : numbers) {
    if (popNumber(actor, kind, amount, below, waits)) below += kSecondTickDrop;
  }
}

void DisplaySteps::showTick(HeroFigure& actor, fx::Number kind, std::optional<double> amount, double below,
                            AnimationWaits* waits) {
  popNumber(actor, kind, amount, below, waits);
}

// A missing count is treated like 0: the status is over and its marker goes.
void DisplaySteps::dropSpentMarkers(HeroFigure& actor, const RoundObject& action) {
  Node& effects = actor.effects();
  if (action.dotRound.value_or(0) <= 0) fx::setMarker(effects, fx::Marker::kDamageOverTime, false);
  if (action.controlRound.value_or(0) <= 0) fx::setMarker(effects, fx::Marker::kStun, false);
  if (action.chenmoRound.value_or(0) <= 0) fx::setMarker(effects, fx::Marker::kSilence, false);
}

// `then` runs when the charge ends, after the animation has left the list, so it may add the next
// ones to `waits`.
void DisplaySteps::chargeUp(HeroFigure& actor, const RoundObject& action, AnimationWaits& waits,
                            std::function<void()> then) {
  const SkillRow* move = moveOf(action);
  waits.add(actor.chargeUp(move ? move->attack_effect : kPlainChargeUp, waits.ended(std::move(then))));
}

void DisplaySteps::afterHits(const RoundObject& object) {
  playSound(hitEffectOf(object));
  if (HeroFigure* actor = formation_.figure(object.a_index)) actor->updateHeroDisplay();
  stage_.update_spirit();
}

void DisplaySteps::showStratagemEffect(const RoundObject& cast, AnimationWaits& waits) {
  const Camp camp = field_.actingCamp(cast);
  const int id = cast.skill_id.value_or(0);
  field_.applyCast(cast);
  stage_.update_spirit();
  stage_.effectLayer().setVisible(true);
  jolt(stage_.screen());
  stage_.announceStratagem(camp, id);

  const MiceRow* row = tables_.BasicMice.find(id);
  // The table's effect wins; the record's is used only if the id has no row. With neither, the
  // cast has changed field and stage but adds nothing to wait for.
  const std::string effect = row ? row->combat_effect : cast.combat_effect.value_or("");
  if (effect.empty()) return;
  const Vec2 at = camp == Camp::kAttacker ? kAttackersStratagem : kDefendersStratagem;
  waits.add(fx::showEffect(stage_.effectLayer(), effect, at, waits.ended()));
  playSound(effect);
}

// The hit is applied to the field even if its target has no figure. `numberWaits` may be null, in
// which case the numbers do not hold up the step, while the hit and block effects still do.
void DisplaySteps::showHit(const RoundObject& object, std::size_t position, HitRule rule, AnimationWaits& waits,
                           AnimationWaits* numberWaits) {
  const TargetEntry& entry = object.targets()[position];
  const combat::AttributeShift shift = rule == HitRule::kToday
                                           ? field_.applyHit(object, position)
                                           : field_.applyEarlierHit(object, position, rule == HitRule::kRecorded);
  HeroFigure* target = formation_.figure(entry.d_index);
  if (!target) return;

  if (isAlly(object, entry)) {
    target->brighten();
  } else {
    target->recoil();
  }
  Node& effects = target->effects();
  // Death is checked when the hit effect ends, not when it starts. The callback holds a plain
  // pointer, so the figure must live until then.
  waits.add(fx::showEffect(effects, hitEffectOf(object), {}, waits.ended([target] { target->checkDeath(); })));
  const auto kind = entry.crit ? fx::Number::kCritical : fx::Number::kDamage;
  // The earlier screens show a blow of 0 too.
  const bool hurt =
      rule == HitRule::kToday ? popNumber(*target, kind, entry.hurt, 0, numberWaits) : entry.hurt.has_value();
  // Under today's rule `popNumber` has already shown the number. A critical `hurt` of 0 therefore
  // shows nothing and does not shake the screen there, while the earlier rules show the 0 and
  // shake.
  if (hurt && rule != HitRule::kToday) showAmount(*target, kind, *entry.hurt, 0, numberWaits);
  if (hurt && entry.crit) jolt(stage_.screen());
  if (entry.block) waits.add(fx::showBlock(effects, waits.ended()));
  if (entry.add_hp) showAmount(*target, fx::Number::kHeal, *entry.add_hp, 0, numberWaits);
  // A buried figure gets no new markers.
  if (!target->isBuried()) showStatuses(effects, entry, shift);
  target->updateHeroDisplay();
}

void DisplaySteps::freezeFigures(const RoundObject& action, bool frozen) {
  if (HeroFigure* actor = formation_.figure(action.a_index)) actor->freeze(frozen);
  for (const TargetEntry& entry : action.targets()) {
    if (HeroFigure* target = formation_.figure(entry.d_index)) target->freeze(frozen);
  }
}

const SkillRow* DisplaySteps::moveOf(const RoundObject& action) const {
  // Null tells the callers to use a plain effect and an empty name.
  return tables_.BasicSkills.find(action.skill_id.value_or(0));
}

// Lists the effects that can be loaded ahead, from both sides' skills and stratagems as well as
// the plain ones. Names may repeat, for instance when two heroes share a skill. A new effect
// constant used in this display belongs in the list too.
std::vector<std::string> DisplaySteps::animations() const {
  std::vector<std::string> names{kPlainChargeUp, kPlainCut, kPlainThrust};
  const auto addMove = [&](const combat::SkillEntry& skill) {
    if (const SkillRow* move = tables_.BasicSkills.find(skill.id))
      names.insert(names.end(), {move->attack_effect, move->hit_effect});
  };
  for (const combat::BattleHero& hero : field_.heroes()) {
    if (hero.data.talent_skill) addMove(*hero.data.talent_skill);
    for (const combat::SkillEntry& skill : hero.data.active_skill_list) addMove(skill);
  }
  for (const Camp camp : {Camp::kAttacker, Camp::kDefender}) {
    for (const combat::StratagemEntry& stratagem : field_.team(camp).role_skill) {
      if (const MiceRow* row = tables_.BasicMice.find(stratagem.skill.id)) {
        names.insert(names.end(), {row->combat_effect, row->hit_effect});
      }
    }
  }
  return names;
}

// Stratagems and skills have separate tables, so the kind must be settled before the id is looked
// up. A hero without a skill row gets `skill_1029` if `fight` is 1; otherwise, or if the hero is
// not found, `skill_1014`.
std::string DisplaySteps::hitEffectOf(const RoundObject& object) const {
  if (object.isStratagem()) {
    const MiceRow* row = tables_.BasicMice.find(object.skill_id.value_or(0));
    return row ? row->hit_effect : object.hit_effect.value_or("");
  }
  if (const SkillRow* move = moveOf(object)) return move->hit_effect;
  const combat::BattleHero* actor = field_.hero(object.a_index);
  return actor && actor->data.fight == 1 ? kPlainCut : kPlainThrust;
}

// The target must be a hero on the field, as the result of the lookup is used directly. `showHit`
// asks only after finding the target's figure.
bool DisplaySteps::isAlly(const RoundObject& object, const TargetEntry& entry) const {
  return field_.hero(entry.d_index)->camp == field_.actingCamp(object);
}

// Sounds are named after their effects: `skill_1014` plays `sounds/skills/skill_1014.mp3`.
void DisplaySteps::playSound(const std::string& effect) const {
  if (!effect.empty()) se_.play("sounds/skills/" + effect + ".mp3");
}

}  // namespace tripod
