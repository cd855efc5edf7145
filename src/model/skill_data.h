#pragma once

#include "data/units.h"

namespace tripod {

class Fields;
class NumberList;

/// The record of a move or a stratagem.
struct SkillData {
  int id = 0;
  int skill_id = 0;
  int level = 1;
  /// Accumulated over all levels.
  Amount exp = 0;

  static SkillData gained(const NumberList& instance);
  int typeId() const { return skill_id; }
  /// The power of a move or stratagem of that grade at this level.
  Amount powerAt(int grade) const { return Amount{25} * grade * level; }
  void fields(Fields& f);
};

}  // namespace tripod
