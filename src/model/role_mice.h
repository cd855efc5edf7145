#pragma once

#include "model/collection.h"
#include "model/mice.h"

namespace tripod {

/// The lord's stratagem slots: instance ids, 0 for an empty slot.
struct MiceSlots {
  static constexpr int kCount = 3;

  int role_skill_id1 = 0;
  int role_skill_id2 = 0;
  int role_skill_id3 = 0;

  /// Slots are counted from 1; those that do not exist read as 0 and take nothing.
  int at(int slot) const { return ids().at(slot); }
  void set(int slot, int id);
  NumberList ids() const { return {role_skill_id1, role_skill_id2, role_skill_id3}; }
  void fields(Fields& f);
};

class RoleMice : public Collection<cMice> {
 public:
  using Collection::Collection;

  /// Takes the record of `list` and `equip`, which is also what `toJson` gives.
  void init(const Json& reply);
  Json toJson(Numbers numbers = Numbers::kPlain) const;

  Pointer getMiceById(int id) const { return find(id); }
  void removeMiceById(int id) { remove(id); }

  /// The stratagems in no slot.
  List getNoEquipList() const;
  List getNoEquipListOutID(int id) const;
  /// The candidates for a slot: two stratagems of one type are never equipped together.
  List getChangeList() const;

  MiceSlots equip;
};

}  // namespace tripod
