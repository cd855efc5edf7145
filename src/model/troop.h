#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "data/attribute.h"
#include "data/units.h"

namespace tripod {

class Player;
class cEquip;
class cHero;
class cHorse;
class cSkill;
struct Relation;
struct SoldierRow;

/// Instance ids, 0 for an empty slot.
struct TroopData {
  int hero = 0;
  int equip1 = 0;
  int equip2 = 0;
  int equip3 = 0;
  int skill1 = 0;
  int skill2 = 0;
  int horse = 0;
  /// A soldier type, not an instance.
  int soldier_id = 0;
  int soldier_number = 0;

  /// Slots are counted from 1; those that do not exist read as 0 and take nothing.
  int equip(int slot) const;
  int skill(int slot) const;
  void setEquip(int slot, int id);
  void setSkill(int slot, int id);
  void fields(Fields& f);
};

using TroopSlot = int TroopData::*;
using TroopSlots = std::span<const TroopSlot>;
inline constexpr std::array kEquipSlots{&TroopData::equip1, &TroopData::equip2, &TroopData::equip3};
inline constexpr std::array kSkillSlots{&TroopData::skill1, &TroopData::skill2};
inline constexpr std::array kHorseSlots{&TroopData::horse};

/// The slot at a position from 1, or none.
TroopSlots slotAt(TroopSlots slots, int position);

/// A hero with gear, moves, a mount and soldiers. A slot whose object is not in its container counts as empty, and a
/// troop without a hero has no bonds, bonuses, stats or power.
class cTroop {
 public:
  cTroop(const Player& player, const TroopData& record) : data(record), player_(&player) {}

  // Each is null when its slot is empty.
  std::shared_ptr<cHero> hero() const;
  std::shared_ptr<cEquip> equip(int slot) const;
  std::shared_ptr<cSkill> skill(int slot) const;
  std::shared_ptr<cHorse> horse() const;
  const SoldierRow* soldierType() const;

  /// For each of the hero's six bond slots, from index 0, whether its bond is active.
  std::vector<bool> getRelation() const;
  /// The sum of everything that the troop wears, its soldiers and its active bonds.
  Bonuses getBonuses() const;
  /// The five final stats.
  Stats getAttribute() const;
  double getPower() const;

  TroopData data;

 private:
  std::vector<std::shared_ptr<cEquip>> pieces() const;
  std::vector<std::shared_ptr<cSkill>> moves() const;
  Stats soldierStats() const;
  bool isActive(const Relation& bond) const;
  bool areAllServing(const Relation& bond) const;

  const Player* player_;
};

}  // namespace tripod
