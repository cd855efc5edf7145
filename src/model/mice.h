#pragma once

#include <string>

#include "data/skill_rows.h"
#include "model/entity.h"
#include "model/skill_data.h"

namespace tripod {

/// A stratagem of the lord.
class cMice : public Entity<SkillData, MiceRow, &Tables::BasicMice> {
 public:
  using Entity::Entity;

  Amount getPower() const { return data.powerAt(info().grade); }
  std::string getTypeStr() const;
  /// The description with the effect values of the stratagem's level.
  std::string desc() const { return info().fillDesc(level()); }
};

}  // namespace tripod
