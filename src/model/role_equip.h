#pragma once

#include "model/collection.h"
#include "model/equip.h"

namespace tripod {

class RoleEquip : public GearCollection<cEquip> {
 public:
  using GearCollection::GearCollection;

  Pointer getEquipById(int id) const { return find(id); }
  void removeEquipById(int id) { remove(id); }
  void removeEquipByStr(std::string_view text) { dec(text); }
  List getEquipByEquipId(int typeId) const { return ofType(typeId); }

  /// Whether an unworn piece fits that slot.
  bool IsFree(int slot) const;
  /// Whether an unworn piece for the same slot is stronger, both taken at level 1; false for null.
  bool IsBetter(const cEquip* piece) const;
};

}  // namespace tripod
