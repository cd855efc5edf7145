/*
 * Sets up both sides of a fight and changes them as round objects are played. The heroes live in
 * one deque and the armies hold pointers into it, so a change made through `hero` reaches the
 * armies too. A round object names heroes by number, and a number that nobody has is passed over.
 * The turn start and hit steps come in two variants, which are alternatives for the same action:
 * applying both would count its damage twice.
 */
#include "combat/battlefield.h"

#include <fmt/core.h>
#include <algorithm>
#include <limits>
#include <set>

#include "base/numbers.h"
#include "data/tables.h"

namespace tripod::combat {
namespace {

/// Moves `shown` to `value` and tells which way that was.
int shift(double& shown, double value) {
  // The two comparisons subtract to 1, 0 or -1: from 120 shown to 100 is -1.
  const int direction = (value > shown) - (value < shown);
  shown = value;
  return direction;
}

// Numbers are written from 1, so index 0 with 350 of 500 health gives ",1 350 500". The sum is
// made in 64 bits because the largest int plus one would overflow.
std::string report(const cTeam& team, std::string (*healthOf)(const BattleHero&)) {
  std::string text;
  for (const BattleArmy& army : team.list) {
    for (const BattleHero* hero : army.list)
      text += fmt::format(",{} {}", std::int64_t{hero->data.index} + 1, healthOf(*hero));
  }
  return text;
}

/// Two heroes of one number, or one that reads as a stratagem, would take each other's blows, and such a fight
/// might never end.
bool numbersAreSound(const std::deque<BattleHero>& heroes) {
  std::set<int> taken;
  return std::ranges::all_of(
      heroes, [&](const BattleHero& hero) { return hero.data.index >= 0 && taken.insert(hero.data.index).second; });
}

AttributeShift shownShift(BattleHero& target, const RoundObject& object, std::size_t position) {
  // `show_list` runs parallel to the targets but may be shorter or have gaps; both mean no shift,
  // and the values last shown stay.
  if (position >= object.show_list.size() || !object.show_list[position]) return {};
  const Attributes& changed = object.show_list[position]->attribute_list;
  return {shift(target.basic_attack, changed[kAttack]), shift(target.basic_defence, changed[kDefence])};
}

}  // namespace

Battlefield::Battlefield(const BaseInfo& sides, const Tables& tables) : tables_(tables) {
  muster(att_team_, Camp::kAttacker, sides.att);
  muster(def_team_, Camp::kDefender, sides.def);
  // A record numbers its heroes in the order in which it lists them, so that order can stand in for broken numbers.
  if (!numbersAreSound(battle_heros_)) {
    // Numbering runs on across the sides: after three attackers with 0 to 2, the first defender
    // gets 3.
    int index = 0;
    for (BattleHero& hero : battle_heros_) hero.data.index = index++;
  }
}

void Battlefield::muster(cTeam& team, Camp camp, const Side& side) {
  team.camp = camp;
  team.role_skill = side.role_skill;
  for (int k = 0; k < kArmies; ++k) {
    BattleArmy& army = team.list[k];
    army.pos = k + 1;
    army.count = static_cast<int>(side.square[k].size());
    for (const HeroEntry& entry : side.square[k]) {
      const Arm kind = tables_.BasicSoldier[entry.soldier_id].type;
      // A deque keeps its elements in place when it grows at the end, so the pointers taken here
      // stay valid; a vector would break them.
      army.list.push_back(&battle_heros_.emplace_back(entry, camp, kind, side.guidInfo.level));
    }
  }
}

BattleHero* Battlefield::hero(int index) {
  const auto found = std::ranges::find(battle_heros_, index, [](const BattleHero& hero) { return hero.data.index; });
  return found == battle_heros_.end() ? nullptr : &*found;
}

Camp Battlefield::actingCamp(const RoundObject& object) {
  if (object.camp) return *object.camp;
  const BattleHero* actor = hero(object.a_index);
  return actor ? actor->camp : Camp::kAttacker;
}

bool Battlefield::beginRound(const RoundObject& action) {
  // Any different number starts a round, not just a higher one.
  if (action.combat_round == shown_round_) return false;
  shown_round_ = action.combat_round;
  for (cTeam* team : {&att_team_, &def_team_}) {
    for (StratagemEntry& stratagem : team->role_skill) {
      std::optional<int>& left = stratagem.cold_down;
      if (!below_zero_) {
        // A missing count or one below 1 is read as 1 and so ends at 0, while 3 becomes 2.
        left = std::max(left.value_or(0), 1) - 1;
      } else if (!left) {
        left = 0;
      } else if (*left > std::numeric_limits<int>::min()) {
        // Any count from the server is taken, but none is taken below the smallest number.
        --*left;
      }
    }
  }
  return true;
}

void Battlefield::applyTurnStart(const RoundObject& action) {
  BattleHero* actor = hero(action.a_index);
  if (!actor) return;
  // Healing comes first and is capped: 90 of 100 with a heal of 20 and damage of 15 ends at 85,
  // where the other order would give 95.
  actor->heal(action.continueh_hp.value_or(0));
  actor->hurt(action.dotHurt.value_or(0));
  if (action.anger) actor->anger = *action.anger;
}

// `position` must be a valid index into the targets. Damage lands before the heal, so a target
// felled by it is not raised again.
AttributeShift Battlefield::applyHit(const RoundObject& object, std::size_t position) {
  const TargetEntry& entry = object.targets()[position];
  BattleHero* target = hero(entry.d_index);
  if (!target) return {};
  if (entry.anger) target->anger = *entry.anger;
  target->hurt(entry.hurt.value_or(0));
  target->heal(entry.add_hp.value_or(0));

  return shownShift(*target, object, position);
}

AttributeShift Battlefield::applyEarlierHit(const RoundObject& object, std::size_t position, bool recorded) {
  const TargetEntry& entry = object.targets()[position];
  BattleHero* target = hero(entry.d_index);
  if (!target) return {};
  if (entry.anger) target->anger = *entry.anger;
  if (entry.hurt) {
    // With 80 health and a hurt of 15, a recorded `hp` of 70 gives 70; without one, or for a
    // computed hit, the result is 65.
    const double left = recorded && entry.hp ? *entry.hp : target->hp - *entry.hurt;
    target->hp = std::min(left, target->max_hp);
  }
  // Added directly instead of through `heal`, so it also counts for a hero at or below 0: -5 and
  // 20 make 15.
  if (entry.add_hp) target->hp = std::min(target->hp + *entry.add_hp, target->max_hp);
  return shownShift(*target, object, position);
}

// Takes `add_hp` and `dec_hp` before the action, the same fields that `applyAfterEffects` takes
// after it; an action given to both would have them counted twice.
void Battlefield::applyEarlierTurnStart(const RoundObject& action) {
  BattleHero* actor = hero(action.a_index);
  if (!actor) return;
  if (action.add_hp) actor->hp = std::min(actor->hp + *action.add_hp, actor->max_hp);
  actor->hurt(action.dotHurt.value_or(0));
  actor->hurt(action.dec_hp.value_or(0));
  if (action.anger) actor->anger = *action.anger;
}

void Battlefield::bringLivingFrontsForward() {
  for (cTeam* team : {&att_team_, &def_team_}) {
    for (int moves = 0; moves < 2 && team->front().wipedOut(); ++moves) {
      // The fallen army goes to the back and stays in the list. The count below is refreshed even
      // when nothing moved.
      std::ranges::rotate(team->list, team->list.begin() + 1);
    }
    team->list.front().count = static_cast<int>(team->front().living().size());
  }
}

void Battlefield::restoreFullHealth() {
  // Set directly, since `heal` would pass over a hero that the record gives as fallen.
  for (BattleHero& hero : battle_heros_) hero.hp = hero.max_hp;
}

void Battlefield::applyAfterEffects(const RoundObject& action) {
  BattleHero* actor = hero(action.a_index);
  if (!actor) return;
  // Lifesteal goes before the reflected blow: at 10 health, 20 gained and 25 lost leaves 5, while
  // the other order would fell the hero and void the heal.
  actor->heal(action.add_hp.value_or(0));
  actor->hurt(action.dec_hp.value_or(0));
}

// A skill without a table row gets the least cool-down, 1; one that the acting side does not hold
// changes nothing.
void Battlefield::applyCast(const RoundObject& cast) {
  const int id = cast.skill_id.value_or(0);
  const auto* row = tables_.BasicMice.find(id);
  auto& stratagems = team(actingCamp(cast)).role_skill;
  const auto entry = std::ranges::find(stratagems, id, [](const StratagemEntry& entry) { return entry.skill.id; });
  // One that could be cast again at once would be, in every frame, and each cast holds the rest of the fight.
  if (entry != stratagems.end()) entry->cold_down = std::max(row ? row->round : 0, 1);
}

void Battlefield::applyRecordedEnergy(const RoundObject& object) {
  // An object without a value leaves the side's energy as it was.
  if (object.power_v) team(actingCamp(object)).power_v = *object.power_v;
}

std::string Battlefield::healthReport() const {
  return report(att_team_, [](const BattleHero& hero) {
    // Health can fall below 0 when a blow exceeds what is left, so the report stops it at 0.
    return numberToText(std::max(0.0, hero.hp)) + " " + numberToText(hero.max_hp);
  });
}

std::string Battlefield::unhurtReport() const {
  // Health is not read here: each hero counts as 1 of 1, so index 0 gives ",1 1 1".
  return report(att_team_, [](const BattleHero&) { return std::string("1 1"); });
}

}  // namespace tripod::combat
