/*
 * Holds the player's moves and tells which of them are free, a question that each move settles by
 * searching the troops' skill slots.
 */
#pragma once

#include "model/collection.h"
#include "model/skill.h"

namespace tripod {

class RoleSkills : public GearCollection<cSkill> {
 public:
  using GearCollection::GearCollection;

  Pointer getSkillById(int id) const { return find(id); }
  void removeSkillById(int id) { remove(id); }
  void removeSkillByStr(std::string_view text) { dec(text); }

  /// Unworn moves other than that one.
  List getNoEquipListOutID(int id) const {
    // The id is compared first, so the excluded move never costs a search of the troops.
    return where([&](const cSkill& move) { return move.id() != id && !move.getEquipInStr(); });
  }
  bool IsFree() const { return !getNoEquipList().empty(); }
};

}  // namespace tripod
