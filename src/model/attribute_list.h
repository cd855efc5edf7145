#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/attribute.h"

namespace tripod {

/// One line of an object's attributes.
struct AttributeEntry {
  AttributeEntry() = default;
  AttributeEntry(int attributeIndex, double value);

  int index = 0;
  std::string name;
  double val = 0;
  /// The value as shown: "125", "7.5%".
  std::string val_str;
  /// Only on the talent of equipment: the grade whose colour the line takes.
  std::optional<int> color_grade;
};

struct GeniusRow;

struct AttributeList {
  AttributeList() = default;
  AttributeList(const AttributeSpecs& specs, int level);

  std::vector<AttributeEntry> list;
  double power = 0;

  void addTalent(const GeniusRow& talent);
  /// The entry at a position from 1, or an empty one.
  AttributeEntry at(int position) const;
};

}  // namespace tripod
