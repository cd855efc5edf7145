/*
 * Binds the item table's columns, adding those for use, contents and price to the ones that
 * ObjectRow::fields binds.
 */
#include "data/item_rows.h"

#include "data/fields.h"

namespace tripod {

void ItemRow::fields(Fields& f) {
  ObjectRow::fields(f);
  f("type", type)("effect", effect)("price_gold", price_gold)("original_stone", original_stone);
  f.nullable("use_id", use_id).nullable("req_level", req_level).nullable("sell", sell);
  f.nullable("price_stone", price_stone);
}

}  // namespace tripod
