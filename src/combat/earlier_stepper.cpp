/*
 * Plays a turn under the earlier rule sets in two steps. `juqi` picks the actor, counts down its
 * statuses and shows a wind-up; `combatHurtCompute` then strikes for `current_actor_`, so it must
 * follow the wind-up of the same turn. The marks left in the turn object tell the strike what the
 * wind-up has already counted. The free functions at the end choose the stepper for a rule set and
 * adapt the battlefield to it.
 */
#include "combat/earlier_skills.h"
#include "combat/stepper.h"

namespace tripod::combat {
Stepper::Next EarlierStepper::juqi(RoundObject& turn) {
  Next instead;
  BattleHero* found = nextActor(instead);
  if (!found) return instead;
  BattleHero& actor = *found;

  // Assigning a whole new object clears the marks of the turn before, and `round` starts as an
  // empty list rather than as none.
  turn = {.a_index = actor.data.index, .combat_round = round_no_, .round = std::vector<TargetEntry>()};
  // Silence is counted at the strike; the turn only keeps its mark up.
  if (actor.chenmoRound > 0) turn.chenmoRound = actor.chenmoRound;
  actor.expireTimedChanges();
  // A tick that leaves exactly nothing still lets the hero wind up; its strike then finds it fallen.
  if (!countDownHealAndBleeding(actor, turn, &RoundObject::add_hp)) return Next::kAction;
  if (actor.controlRound > 0) {
    // The turn shows the count before this turn is taken off: a stun of 2 is shown as 2 and leaves
    // 1.
    turn.controlRound = actor.controlRound--;
    return Next::kAction;
  }
  if (field_.team(opponent(actor.camp)).front().wipedOut()) return Next::kRotation;

  // Only what the wind-up shows: the strike draws again.
  if (actor.chenmoRound <= 0) {
    // Anger is only looked at here. Spending it now would keep the strike from using the talent
    // skill.
    if (actor.anger >= kFullAnger && actor.data.talent_skill) {
      turn.skill_id = actor.data.talent_skill->id;
    } else if (const SkillEntry* skill = drawActiveSkill(actor)) {
      turn.skill_id = skill->id;
    }
  }
  return Next::kAction;
}

Stepper::Next EarlierStepper::combatHurtCompute(RoundObject& turn) {
  BattleHero& actor = *current_actor_;
  // A `controlRound` in the turn means that `juqi` has already counted this stun, so it isn't
  // counted a second time.
  if (!actor.alive() || turn.controlRound) return Next::kTurn;
  // Stunned by a stratagem during the wind-up.
  if (actor.controlRound > 0) {
    --actor.controlRound;
    return Next::kTurn;
  }

  cTeam& allies = field_.team(actor.camp);
  // Comes after the checks for death and stun, so a hero that can't act brings its side no energy.
  allies.gainEnergy();
  const SkillUser user{actor, column_, allies, field_.team(opponent(actor.camp))};
  if (actor.chenmoRound > 0) {
    // A silenced hero uses up one turn of silence and falls through to the plain attack, keeping
    // its anger.
    --actor.chenmoRound;
  } else if (actor.anger >= kFullAnger && actor.data.talent_skill) {
    actor.anger = 0;
    useSkill(turn, *actor.data.talent_skill, user);
    return Next::kHits;
  } else if (const SkillEntry* skill = drawActiveSkill(actor)) {
    useSkill(turn, *skill, user);
    return Next::kHits;
  }
  return plainAttack(actor, turn) ? Next::kHits : Next::kTurn;
}

void EarlierStepper::useSkill(RoundObject& object, const SkillEntry& skill, const SkillUser& user) {
  earlier_skill_use(object, skill, user, rules_.draw);
}

// Skills are tried in list order with a fresh draw for each, and the first success wins. Odds of
// 20 with 2 a level at level 5 make 30, and a draw of exactly 30 still succeeds.
const SkillEntry* EarlierStepper::drawActiveSkill(const BattleHero& actor) const {
  for (const SkillEntry& skill : actor.data.active_skill_list) {
    if (rules_.draw() <= skill.odds + skill.odds_up * skill.level) return &skill;
  }
  return nullptr;
}

bool EarlierStepper::plainAttack(BattleHero& actor, RoundObject& turn) {
  const std::optional<PlainHit> hit = strikePlainly(actor, turn, earlierPlainHit);
  if (!hit) return false;
  // Lifesteal reaches the actor at once, before the caller applies the hit to the target.
  actor.heal(hit->lifesteal);
  return true;
}

std::unique_ptr<Stepper> makeStepper(RuleSet ruleSet, Battlefield& field, Rules rules) {
  if (ruleSet == RuleSet::kCurrent) return std::make_unique<CurrentStepper>(field, std::move(rules));
  return std::make_unique<EarlierStepper>(field, std::move(rules));
}

// Has to run on the fresh battlefield before the first turn; it does nothing for the current
// rules.
void prepareEarlierFight(RuleSet ruleSet, Battlefield& field) {
  if (ruleSet != RuleSet::kCurrent) field.countCoolDownsBelowZero();
  if (ruleSet == RuleSet::kCallbackScreen) field.bringLivingFrontsForward();
  if (ruleSet == RuleSet::kQueueScreen) field.restoreFullHealth();
}

}  // namespace tripod::combat
