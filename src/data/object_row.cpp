/*
 * Binds the columns common to owned objects; rows such as HeroRow call it before binding their
 * own.
 */
#include "data/object_row.h"

#include "data/fields.h"

namespace tripod {

void ObjectRow::fields(Fields& f) {
  f("id", id)("icon", icon)("class", grade)("name", name)("desc", desc)("relation_id", relation_id)("index", index);
}

}  // namespace tripod
