/*
 * Binds a move's record to its keys and builds a new record from a list of numbers.
 */
#include "model/skill_data.h"

#include "data/fields.h"
#include "data/number_list.h"

namespace tripod {

void SkillData::fields(Fields& f) {
  f("id", id)("skill_id", skill_id)("level", level)("exp", exp);
}

SkillData SkillData::gained(const NumberList& instance) {
  // The numbers are id, type and level, in that order; exp keeps its default of 0.
  return {instance.at(1), instance.at(2), instance.at(3)};
}

}  // namespace tripod
