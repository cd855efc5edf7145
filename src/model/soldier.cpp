/*
 * Binds the type and amount of a soldier stack to their keys.
 */
#include "model/soldier.h"

#include "data/fields.h"

namespace tripod {

void SoldierData::fields(Fields& f) {
  f("soldier_id", soldier_id)("amount", amount);
}

}  // namespace tripod
