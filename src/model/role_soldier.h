#pragma once

#include "model/soldier.h"
#include "model/stacks.h"

namespace tripod {

/// The soldiers not assigned to a troop. Asking for a type creates its stack when that is missing.
class RoleSoldier : public Stacks<cSoldier> {
 public:
  using Stacks::Stacks;

  Pointer getSoldierById(int typeId) { return inc(typeId, 0); }
  Amount getSoldierAmountById(int typeId) { return getSoldierById(typeId)->amount(); }
  /// Subtracts the amounts of an instance string.
  void dec(std::string_view text);
  /// Whether any soldier is in reserve.
  bool IsFree() const;
};

}  // namespace tripod
