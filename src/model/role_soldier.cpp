/*
 * Takes soldiers out of the reserve by adding negated amounts, and tells whether any are left.
 */
#include "model/role_soldier.h"

namespace tripod {

void RoleSoldier::dec(std::string_view text) {
  for (const NumberList& record : InstanceString::parse(text).records) inc(record.at(1), -record.at(2));
}

bool RoleSoldier::IsFree() const {
  // A used-up stack stays in the list, so a list that is not empty proves nothing.
  return std::ranges::any_of(data, [](const Pointer& stack) { return stack->amount() > 0; });
}

}  // namespace tripod
