/*
 * Binds the columns of the equipment, mount, talent and soldier tables to the members of their
 * rows.
 */
#include "data/gear_rows.h"

#include "data/fields.h"

namespace tripod {

void EquipRow::fields(Fields& f) {
  // ObjectRow::fields is not virtual and this method hides it, so without the explicit call the
  // id, name and other shared columns would not be bound here.
  ObjectRow::fields(f);
  f("type", type)("attribute", attribute)("genius_id", genius_id)("base_cost", base_cost)("sell", sell);
  f.nullable("repair_equip", repair_equip);
  f("req_item", req_item)("req_honour", req_honour);
}

void HorseRow::fields(Fields& f) {
  ObjectRow::fields(f);
  f("attribute", attribute)("genius_id", genius_id)("genius_max", genius_max);
  f.nullable("change_id", change_id);
}

void GeniusRow::fields(Fields& f) {
  // The column "class" needs another member name because the word is a C++ keyword.
  f("id", id)("class", grade)("desc", desc)("attribute", attribute)("force", force);
}

void SoldierRow::fields(Fields& f) {
  ObjectRow::fields(f);
  f("type", type)("number", number)("req_gold", req_gold)("req_time", req_time);
  f.nullable("req_items", req_items);
  stats.columns(f);
}

}  // namespace tripod
