#pragma once

#include <optional>
#include <string>

#include "data/gear_rows.h"
#include "model/attribute_list.h"
#include "model/entity.h"

namespace tripod {

class NumberList;

struct EquipData {
  int id = 0;
  int equip_id = 0;
  int level = 1;
  Amount exp = 0;

  static EquipData gained(const NumberList& instance);
  int typeId() const { return equip_id; }
  void fields(Fields& f);
};

/// A piece of equipment.
class cEquip : public Entity<EquipData, EquipRow, &Tables::BasicEquip> {
 public:
  using Entity::Entity;

  /// The attributes at that level, then the talent.
  AttributeList getAttributeList(int atLevel) const;
  double getPower() const { return getAttributeList(level()).power; }
  /// The name of the hero who wears the piece.
  std::optional<std::string> getEquipInStr() const;
  /// Takes the piece off every troop.
  void outTroop();
};

}  // namespace tripod
