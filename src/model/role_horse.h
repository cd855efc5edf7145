/*
 * Keeps the player's mounts and answers which of them are unridden, by level or at all.
 */
#pragma once

#include "model/collection.h"
#include "model/horse.h"

namespace tripod {

class RoleHorse : public GearCollection<cHorse> {
 public:
  using GearCollection::GearCollection;

  Pointer getHorseById(int id) const { return find(id); }
  void removeHorseById(int id) { remove(id); }
  void removeHorseByStr(std::string_view text) { dec(text); }

  /// Unridden mounts above that level; all unridden ones for level 0.
  List getNoEquipListByLevel(int level) const {
    // Level 0 or less skips the comparison, so even a mount whose own level is 0 is listed.
    return where([&](const cHorse& mount) { return !mount.getEquipInStr() && (level <= 0 || mount.level() > level); });
  }
  bool IsFree() const { return !getNoEquipList().empty(); }
};

}  // namespace tripod
