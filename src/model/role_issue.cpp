/*
 * Binds the four ownership flag strings to their record names.
 */
#include "model/role_issue.h"

#include "data/fields.h"

namespace tripod {

void IssueInfo::fields(Fields& f) {
  f("hero", hero)("equip", equip)("skill", skill)("horse", horse);
}

}  // namespace tripod
