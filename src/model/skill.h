#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/skill_rows.h"
#include "model/attribute_list.h"
#include "model/entity.h"
#include "model/skill_data.h"

namespace tripod {

/// A move: a skill book, or a hero's innate move.
class cSkill : public Entity<SkillData, SkillRow, &Tables::BasicSkills> {
 public:
  using Entity::Entity;

  std::vector<AttributeEntry> getAttributeList(int atLevel) const;
  Amount getPower() const { return data.powerAt(info().grade); }
  /// "天赋单体", "普通群体", "被动" and so on.
  std::string getTypeStr() const;
  /// The description with the effect values of the move's level.
  std::string desc() const;
  /// The name of the hero who wears the move.
  std::optional<std::string> getEquipInStr() const;
  /// Takes the move off every troop.
  void outTroop();
};

}  // namespace tripod
