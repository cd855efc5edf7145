/*
 * Turns a troop's record of ids into objects, and these into bonuses, final stats and power. Each
 * id is looked up in the player's containers at the time of the call, and the troop keeps no
 * result, so a change to an object shows in the next call. getBonuses gathers what gear, moves,
 * mount, soldiers and bonds add, and both getAttribute and getPower build on it. A bond between
 * heroes looks at the whole lineup and the camp, so a change to another troop can alter this one's
 * stats.
 */
#include "model/troop.h"

#include <algorithm>
#include <cmath>

#include "data/fields.h"
#include "model/role_camp.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_skills.h"
#include "model/role_troops.h"

namespace tripod {
namespace {

// Expects what slotAt returns, a span of one slot or none, and looks at no more than the first.
int idIn(const TroopData& troop, TroopSlots slot) {
  return slot.empty() ? 0 : troop.*slot.front();
}

template <class Object>
std::shared_ptr<Object> objectIn(const Collection<Object>& collection, int id) {
  return id > 0 ? collection.find(id) : nullptr;
}

template <class Object>
std::vector<std::shared_ptr<Object>> objectsIn(const Collection<Object>& collection, const TroopData& troop,
                                               TroopSlots slots) {
  // Slots that yield no object are skipped, so a position in the result is not a slot number: with
  // only the third slot filled, its object stands at index 0.
  std::vector<std::shared_ptr<Object>> objects;
  for (const TroopSlot slot : slots) {
    if (auto object = objectIn(collection, troop.*slot)) objects.push_back(std::move(object));
  }
  return objects;
}

void addEntries(Bonuses& bonuses, const std::vector<AttributeEntry>& entries) {
  for (const AttributeEntry& entry : entries) bonuses.add(entry.index, entry.val);
}

/// The hero's own stat with the troop's per cent bonus, not yet rounded.
double raisedStat(const cHero& hero, const Bonuses& bonuses, Stat stat) {
  // A stat of 150 with a bonus of 20 per cent gives 150 * 1.2 = 180.
  return static_cast<double>(hero.getStat(stat)) * (1 + bonuses.percent(stat) / 100);
}

}  // namespace

void TroopData::fields(Fields& f) {
  f("hero", hero)("equip1", equip1)("equip2", equip2)("equip3", equip3)("skill1", skill1)("skill2", skill2);
  f("horse", horse)("soldier_id", soldier_id)("soldier_number", soldier_number);
}

TroopSlots slotAt(TroopSlots slots, int position) {
  // The range is checked first because subspan has undefined behaviour beyond the end. Position 2
  // gives the one slot at index 1.
  return position >= 1 && position <= std::ssize(slots) ? slots.subspan(position - 1, 1) : TroopSlots();
}

int TroopData::equip(int slot) const {
  return idIn(*this, slotAt(kEquipSlots, slot));
}

int TroopData::skill(int slot) const {
  return idIn(*this, slotAt(kSkillSlots, slot));
}

void TroopData::setEquip(int slot, int id) {
  // Runs once for a slot that exists and not at all for any other, so a wrong number changes
  // nothing.
  for (const TroopSlot field : slotAt(kEquipSlots, slot)) this->*field = id;
}

void TroopData::setSkill(int slot, int id) {
  for (const TroopSlot field : slotAt(kSkillSlots, slot)) this->*field = id;
}

std::shared_ptr<cHero> cTroop::hero() const {
  return objectIn(player_->heros, data.hero);
}

std::shared_ptr<cEquip> cTroop::equip(int slot) const {
  return objectIn(player_->equip, data.equip(slot));
}

std::shared_ptr<cSkill> cTroop::skill(int slot) const {
  return objectIn(player_->skills, data.skill(slot));
}

std::shared_ptr<cHorse> cTroop::horse() const {
  return objectIn(player_->horse, data.horse);
}

const SoldierRow* cTroop::soldierType() const {
  return player_->tables.BasicSoldier.find(data.soldier_id);
}

std::vector<std::shared_ptr<cEquip>> cTroop::pieces() const {
  return objectsIn(player_->equip, data, kEquipSlots);
}

std::vector<std::shared_ptr<cSkill>> cTroop::moves() const {
  return objectsIn(player_->skills, data, kSkillSlots);
}

Stats cTroop::soldierStats() const {
  Stats total;
  // An unknown type or a number of 0 leaves the total as it starts. Otherwise 200 soldiers with 3
  // in a stat add 600 to it.
  if (const SoldierRow* type = soldierType(); type != nullptr && data.soldier_number > 0) {
    for (const Stat stat : kStats) total[stat] = type->stats[stat] * data.soldier_number;
  }
  return total;
}

std::vector<bool> cTroop::getRelation() const {
  std::vector<bool> active;
  if (const auto leader = hero()) {
    // A bond slot without a bond still adds false, which keeps the index equal to that of the
    // slot. Without a leader the list is empty, so check its size before indexing.
    for (const Relation& bond : leader->info().relations) active.push_back(bond.exists() && isActive(bond));
  }
  return active;
}

bool cTroop::isActive(const Relation& bond) const {
  const int target = bond.targets().at(1);
  // Bonds name their targets by relation_id, not by instance id. The null check is for the mount,
  // which may be missing.
  const auto isTarget = [&](const auto& object) { return object && object->info().relation_id == target; };
  switch (bond.kind()) {
    // The only kind that reads the whole list of targets; the others compare with the first.
    case RelationKind::kHeroes: return areAllServing(bond);
    case RelationKind::kEquip: return std::ranges::any_of(pieces(), isTarget);
    case RelationKind::kHorse: return isTarget(horse());
    case RelationKind::kSkill: return std::ranges::any_of(moves(), isTarget);
    case RelationKind::kSoldier: return soldierType() != nullptr && soldierType()->relation_id == target;
    // Both callers have found a leader before they ask, so the hero is not null here.
    case RelationKind::kStep: return hero()->data.up_level >= target;
    default: return false;
  }
}

bool cTroop::areAllServing(const Relation& bond) const {
  auto serving = player_->troops.getHeros();
  // Heroes listed by the camp count as serving even when they lead no troop. Ids that find no hero
  // are skipped.
  for (const int id : player_->camp.info.fujiang) {
    if (auto deputy = objectIn(player_->heros, id)) serving.push_back(std::move(deputy));
  }
  // Every target needs a serving hero: with targets 7 and 9, having only 7 leaves the bond
  // inactive.
  return std::ranges::all_of(bond.targets(), [&](int target) {
    return std::ranges::any_of(serving, [&](const auto& other) { return other->info().relation_id == target; });
  });
}

Bonuses cTroop::getBonuses() const {
  Bonuses bonuses;
  const auto leader = hero();
  if (!leader) return bonuses;
  for (const auto& piece : pieces()) addEntries(bonuses, piece->getAttributeList(piece->level()).list);
  // The innate move fills no skill slot, and its level comes from the hero's record.
  addEntries(bonuses, leader->innateSkill().getAttributeList(leader->data.skill_level));
  for (const auto& move : moves()) addEntries(bonuses, move->getAttributeList(move->level()));
  if (const auto mount = horse()) addEntries(bonuses, mount->getAttributeListAll(mount->level()).list);
  const Stats soldiers = soldierStats();
  for (const Stat stat : kStats) bonuses.add(static_cast<int>(stat), soldiers[stat]);
  for (const Relation& bond : leader->info().relations) {
    // Bonds depend on who and what is present, not on the bonuses gathered so far, so their place
    // in this order does not matter.
    if (bond.exists() && isActive(bond)) bonuses.add(bond.effect.index, bond.effect.value);
  }
  return bonuses;
}

Stats cTroop::getAttribute() const {
  Stats stats;
  if (const auto leader = hero()) {
    const Bonuses bonuses = getBonuses();
    // The per cent bonus raises the hero's own stat only; flat bonuses are added unscaled, and
    // rounding up comes last. A stat of 100 with 15.5 per cent and 20 flat gives 115.5 + 20,
    // rounded up to 136.
    for (const Stat stat : kStats) stats[stat] = std::ceil(raisedStat(*leader, bonuses, stat) + bonuses.flat(stat));
  }
  return stats;
}

double cTroop::getPower() const {
  const auto leader = hero();
  if (!leader) return 0;
  double power = 0;
  for (const auto& piece : pieces()) power += piece->getPower();
  power += leader->innateSkill().getPower();
  for (const auto& move : moves()) power += move->getPower();
  if (const auto mount = horse()) power += mount->getPower();
  power += soldierStats().sum();
  const Bonuses bonuses = getBonuses();
  // Flat bonuses do not enter here; gear, moves, mount and soldiers count through the sums above.
  // Each stat is rounded up by itself, so 10.2 and 10.2 add 22, not 21.
  for (const Stat stat : kStats) power += std::ceil(raisedStat(*leader, bonuses, stat));
  return power;
}

}  // namespace tripod
