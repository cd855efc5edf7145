#include "data/gear_rows.h"

#include "data/fields.h"

namespace tripod {

void EquipRow::fields(Fields& f) {
  ObjectRow::fields(f);
  f("type", type)("attribute", attribute)("genius_id", genius_id)("base_cost", base_cost)("sell", sell);
  f("repair_equip", repair_equip)("req_item", req_item)("req_honour", req_honour);
}

void HorseRow::fields(Fields& f) {
  ObjectRow::fields(f);
  f("attribute", attribute)("genius_id", genius_id)("genius_max", genius_max)("change_id", change_id);
}

void GeniusRow::fields(Fields& f) {
  f("id", id)("class", grade)("desc", desc)("attribute", attribute)("force", force);
}

void SoldierRow::fields(Fields& f) {
  ObjectRow::fields(f);
  f("type", type)("number", number)("req_gold", req_gold)("req_items", req_items)("req_time", req_time);
  stats.columns(f);
}

}  // namespace tripod
