/*
 * Turns table rows and a player's collection into the entries of a battle record. `sideOf` drives
 * the work: it describes the lord, deals the troops to the armies and adds the equipped
 * stratagems. A troop starts as the plain `heroEntry` of its type, and `troopEntry` then lays the
 * player's own name, bonuses, soldiers and active moves over it.
 */
#include "combat/lineup.h"

#include "base/numbers.h"
#include "data/hero_rows.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_mice.h"
#include "model/role_troops.h"
#include "model/skill.h"

namespace tripod::combat {
namespace {

constexpr int kPassive = 0;
constexpr int kDefaultFormation = 1;

SkillEntry effectOf(const EffectRow& row, int level) {
  return {.id = row.id,
          .type = row.type,
          .level = level,
          .sort = row.sort,
          .effect1 = row.effect1,
          .effect2 = row.effect2,
          .effect3 = row.effect3};
}

HeroEntry troopEntry(const Player& player, const cTroop& troop) {
  const cHero& hero = *troop.hero();
  HeroEntry entry = heroEntry(player.tables, hero.info(), troop.getAttribute(), hero.data.skill_level);
  entry.name = hero.name();
  const Bonuses bonuses = troop.getBonuses();
  // Starts just past the stats, which `heroEntry` has already filled in, so the bonuses do not
  // overwrite them.
  for (int index = kStatCount + 1; index <= kAttributeCount; ++index) entry.basic_list.set(index, bonuses[index]);

  entry.soldier_number = troop.data.soldier_number;
  // With no soldiers left the type becomes 0, whatever type the troop still stores.
  entry.soldier_id = entry.soldier_number > 0 ? troop.data.soldier_id : 0;
  for (int slot = 1; slot <= std::ssize(kSkillSlots); ++slot) {
    // Slots count from 1, and their order becomes the order in which a fight tries the moves.
    // Empty slots and passive moves are left out.
    const auto move = troop.skill(slot);
    if (move && move->info().type != kPassive)
      entry.active_skill_list.push_back(skillEntry(move->info(), move->level()));
  }
  return entry;
}

GuidInfo lordOf(const Player& player) {
  GuidInfo lord{.char_name = player.role.char_name,
                .power = numberToText(player.troops.getPower()),
                .level = player.level(),
                .troop_id = player.role.troop_id};
  for (const auto& hero : player.troops.getHeros()) {
    if (hero->isLord()) lord.icon = hero->info().icon;
  }
  return lord;
}

}  // namespace

SkillEntry skillEntry(const SkillRow& move, int level) {
  SkillEntry entry = effectOf(move, level);
  // Only moves have odds, so `effectOf` leaves them at 0 and they are filled in here.
  entry.odds = move.odds;
  entry.odds_up = move.odds_up;
  return entry;
}

StratagemEntry stratagemEntry(const MiceRow& stratagem, int level) {
  return {effectOf(stratagem, level), stratagem.energy, stratagem.round};
}

HeroEntry heroEntry(const Tables& tables, const HeroRow& type, const Stats& stats, int skillLevel) {
  // A tie between `str` and `intellect` counts as 1.
  HeroEntry entry{.name = type.name, .icon = type.icon, .grade = type.grade, .fight = stats.str >= stats.intellect};
  for (const Stat stat : kStats) entry.basic_list.set(static_cast<int>(stat), stats[stat]);
  const SkillRow& innate = tables.BasicSkills[type.skill];
  if (innate.type != kPassive) entry.talent_skill = skillEntry(innate, skillLevel);
  return entry;
}

Side sideOf(const Player& player) {
  Side side{.guidInfo = lordOf(player)};
  const auto& formations = player.tables.BasicTroops;
  // A `troop_id` without a row falls back to the default formation.
  const NumberList& places =
      formations[formations.find(player.role.troop_id) ? player.role.troop_id : kDefaultFormation].troops;
  // The armies fill in order. With places 2, 0, 3 the first two troops go to army 0, army 1 is
  // passed over, the next three go to army 2 and a sixth is dropped. A troop without a hero takes
  // no place.
  int army = 0;
  for (const auto& troop : player.troops.data) {
    while (army < kArmies && std::ssize(side.square[army]) >= places.at(army + 1)) ++army;
    if (army < kArmies && troop->hero()) side.square[army].push_back(troopEntry(player, *troop));
  }
  for (const int id : player.mice.equip.ids()) {
    if (const auto stratagem = player.mice.getMiceById(id)) {
      side.role_skill.push_back(stratagemEntry(stratagem->info(), stratagem->level()));
    }
  }
  return side;
}

}  // namespace tripod::combat
