/*
 * Compares the unworn pieces with a slot or a worn piece, to tell whether a change of gear is
 * possible or worthwhile.
 */
#include "model/role_equip.h"

namespace tripod {

bool RoleEquip::IsFree(int slot) const {
  return std::ranges::any_of(getNoEquipList(), [&](const Pointer& spare) { return spare->info().type == slot; });
}

bool RoleEquip::IsBetter(const cEquip* piece) const {
  if (piece == nullptr) return false;
  const double power = piece->getAttributeList(1).power;
  return std::ranges::any_of(getNoEquipList(), [&](const Pointer& spare) {
    // Strictly stronger, so a spare of equal power is no improvement.
    return spare->info().type == piece->info().type && spare->getAttributeList(1).power > power;
  });
}

}  // namespace tripod
