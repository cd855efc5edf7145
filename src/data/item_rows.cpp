#include "data/item_rows.h"

#include "data/fields.h"

namespace tripod {

void ItemRow::fields(Fields& f) {
  ObjectRow::fields(f);
  f("type", type)("use_id", use_id)("req_level", req_level)("effect", effect)("sell", sell);
  f("price_stone", price_stone)("price_gold", price_gold)("original_stone", original_stone);
}

}  // namespace tripod
