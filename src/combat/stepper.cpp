/*
 * Moves a fight along in stages, each of which returns the one to go to next. `startingCompute`
 * queues the heroes of a column by speed, `juqi` takes the next one, counts down its statuses and
 * picks its skill, and `combatHurtCompute` works out the hits. The last two share the current
 * actor, the chosen skill and the `turn` object, so they must run in that order on the same
 * object. `cast` works out a stratagem apart from the queue. Health is not changed here: the hits
 * only announce it.
 */
#include "combat/stepper.h"

#include <algorithm>

#include "combat/formulas.h"
#include "combat/skills.h"

namespace tripod::combat {
namespace {

/// What a plain attack adds to the anger of both heroes.
constexpr double kAngerPerBlow = 25;

// An empty column counts as speed 0.
double speedOf(const BattleHero* hero) {
  return hero ? hero->speed() : 0;
}

// Gives 1 or nothing, never 0, since the record's flags are there only when the thing happened.
std::optional<int> marker(bool happened) {
  return happened ? std::optional(1) : std::nullopt;
}

}  // namespace

Stepper::Next ColumnStepper::startingCompute() {
  // A stratagem may have ended the fight since the last turn's test.
  if (field_.sideWipedOut()) return Next::kEnd;
  if (field_.frontWipedOut()) {
    // The round moves on here because `nextColumn` leaves the number alone once a front army is
    // beaten. Counting in both places would skip a round.
    ++round_no_;
    return Next::kRotation;
  }

  BattleHero* first = field_.team(Camp::kAttacker).heroInColumn(column_);
  BattleHero* second = field_.team(Camp::kDefender).heroInColumn(column_);
  // The queue stays empty, so `nextActor` goes straight on to the next column.
  if (speedOf(first) == 0 && speedOf(second) == 0) return Next::kTurn;
  // The comparison is strict, so the attacker goes first at equal speed.
  if (speedOf(second) > speedOf(first)) std::swap(first, second);
  for (BattleHero* hero : {first, second}) {
    if (hero) act_queue_.push_back(hero);
  }
  return Next::kTurn;
}

// Sets `instead` on every path. A null result with `kTurn` means that the queued hero has died
// since, and that the next one in the queue is due.
BattleHero* ColumnStepper::nextActor(Next& instead) {
  if (field_.sideWipedOut()) {
    instead = Next::kEnd;
    return nullptr;
  }
  if (act_queue_.empty()) {
    nextColumn();
    instead = Next::kColumn;
    return nullptr;
  }
  current_actor_ = act_queue_.front();
  act_queue_.pop_front();
  instead = Next::kTurn;
  return current_actor_->alive() ? current_actor_ : nullptr;
}

Stepper::Next CurrentStepper::juqi(RoundObject& turn) {
  Next instead;
  BattleHero* found = nextActor(instead);
  if (!found) return instead;
  BattleHero& actor = *found;

  turn = {.a_index = actor.data.index, .combat_round = round_no_, .round = std::vector<TargetEntry>()};
  // Cleared first, so that a silenced or unlucky hero falls back to a plain attack and not to the
  // previous actor's skill.
  skill_object_ = nullptr;
  actor.expireTimedChanges();
  // Still an action, because `turn` already holds the ticks and counters noted for this hero.
  if (!countDownStatuses(actor, turn)) return Next::kAction;
  if (field_.team(opponent(actor.camp)).front().wipedOut()) return Next::kRotation;
  chooseSkill(actor, turn);
  return Next::kAction;
}

Stepper::Next CurrentStepper::combatHurtCompute(RoundObject& turn) {
  BattleHero& actor = *current_actor_;
  // The hero was alive when it was picked, but its bleeding may have killed it since.
  if (!actor.alive() || turn.controlRound.value_or(0) > 0) return Next::kTurn;

  cTeam& allies = field_.team(actor.camp);
  allies.gainEnergy();
  if (!skill_object_ || skill_object_->id <= 0) return plainAttack(actor, turn) ? Next::kHits : Next::kTurn;
  useSkill(turn, *skill_object_, {actor, column_, allies, field_.team(opponent(actor.camp))});
  return Next::kHits;
}

std::optional<RoundObject> ColumnStepper::cast(Camp camp, const StratagemEntry& stratagem) {
  cTeam& allies = field_.team(camp);
  // The test of the front armies also guarantees that the search below finds a living hero to
  // dereference.
  if (field_.frontWipedOut() || !allies.isReady(stratagem)) return std::nullopt;
  allies.power_v -= stratagem.energy;

  const auto& front = allies.front().list;
  const auto leader = std::ranges::find_if(front, &BattleHero::alive);
  // The first living hero lends the stratagem its stats and its place. Columns count from 1, so
  // with the first two dead the column is 3.
  const int column = static_cast<int>(leader - front.begin()) + 1;
  RoundObject object{.a_index = kStratagemActor, .combat_round = round_no_, .camp = camp, .power_v = allies.power_v};
  useSkill(object, stratagem.skill, {**leader, column, allies, field_.team(opponent(camp))});
  return object;
}

void CurrentStepper::useSkill(RoundObject& object, const SkillEntry& skill, const SkillUser& user) {
  skill_use(object, skill, user, rules_.draw);
}

void ColumnStepper::nextColumn() {
  // After column 4 comes column 1 again, and with it a new round.
  if (++column_ <= kColumns) return;
  column_ = 1;
  if (!field_.frontWipedOut()) ++round_no_;
}

bool ColumnStepper::countDownHealAndBleeding(BattleHero& actor, RoundObject& turn,
                                             std::optional<double> RoundObject::*heal) {
  if (actor.continueh_hp_round > 0) {
    --actor.continueh_hp_round;
    // The caller names the member of the round object that receives the healing tick.
    turn.*heal = actor.continueh_hp;
  }
  if (actor.dotRound > 0) {
    // The turn shows the count before this tick: with 3 left it says 3 and the actor keeps 2.
    turn.dotRound = actor.dotRound--;
    turn.dotHurt = actor.dotHurt;
    if (actor.hp - actor.dotHurt < 0) {
      // A tick of 250 against 200 health ends the turn: the missing `round` marks a hero that did
      // not act, and its stun is not counted down.
      turn.round.reset();
      return false;
    }
  }
  return true;
}

std::optional<PlainHit> ColumnStepper::strikePlainly(BattleHero& actor, RoundObject& turn,
                                                     PlainHit (*strike)(const BattleHero&, const BattleHero&,
                                                                        const Rules&)) {
  // Without a target the method returns before any anger is gained.
  const auto targets = field_.team(opponent(actor.camp)).getObjectives(column_, SkillTarget::kSingle);
  if (targets.empty()) return std::nullopt;

  const BattleHero& target = *targets.front();
  // The actor's anger rises at once, while the target's is only announced in the entry below.
  actor.anger += kAngerPerBlow;
  const PlainHit hit = strike(actor, target, rules_);
  turn.round = {{.d_index = target.data.index,
                 .hurt = hit.hurt,
                 .hp = target.hp - hit.hurt,
                 .anger = target.anger + kAngerPerBlow,
                 .crit = marker(hit.crit),
                 .miss = marker(hit.miss),
                 .block = marker(hit.block)}};
  return hit;
}

bool CurrentStepper::countDownStatuses(BattleHero& actor, RoundObject& turn) {
  if (!countDownHealAndBleeding(actor, turn, &RoundObject::continueh_hp)) return false;
  if (actor.controlRound > 0) turn.controlRound = actor.controlRound--;
  // A stun costs the turn even on its last count, when the actor itself has none left.
  return !turn.controlRound;
}

void CurrentStepper::chooseSkill(BattleHero& actor, RoundObject& turn) {
  if (actor.chenmoRound > 0) {
    // Silence returns before the talent and the moves are looked at, so full anger is kept for a
    // later turn.
    turn.chenmoRound = actor.chenmoRound--;
    return;
  }
  if (actor.anger >= kFullAnger) {
    if (actor.data.talent_skill) {
      skill_object_ = &*actor.data.talent_skill;
      prepare_skill(turn, *skill_object_);
    }
    // Full anger is spent even by a hero without a talent, which then attacks plainly.
    // `prepare_skill` has to run first, as it may have named an amount to keep.
    actor.anger = turn.anger.value_or(0);
    return;
  }
  for (const SkillEntry& skill : actor.data.active_skill_list) {
    // One draw for each move tried, up to the first that succeeds. At level 12, odds of 20 with 2
    // more per level make 44, so a draw of 44 uses the move and 45 goes on to the next.
    if (rules_.draw() > skill.odds + skill.odds_up * skill.level) continue;
    // Points into the hero's own list, which must not change before the hits are worked out.
    skill_object_ = &skill;
    turn.skill_id = skill.id;
    return;
  }
}

bool CurrentStepper::plainAttack(BattleHero& actor, RoundObject& turn) {
  const std::optional<PlainHit> hit = strikePlainly(actor, turn, plainHit);
  if (!hit) return false;
  turn.add_hp = hit->lifesteal;
  turn.dec_hp = hit->reflected;
  return true;
}

}  // namespace tripod::combat
