/*
 * Ties an item stack's two stored values to their field names.
 */
#include "model/item.h"

#include "data/fields.h"

namespace tripod {

void ItemData::fields(Fields& f) {
  f("item_id", item_id)("amount", amount);
}

}  // namespace tripod
