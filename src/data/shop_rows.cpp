/*
 * Names the columns of the shop, odds and VIP tables, and finds the VIP level for an experience
 * total.
 */
#include "data/shop_rows.h"

#include "data/fields.h"

namespace tripod {

void BlackShopRow::fields(Fields& f) {
  f("id", id)("catalog", catalog)("sort", sort)("type", type)("sell", sell)("number", number)("item_id", item_id);
  f("weeks", weeks);
}

void StoneShopRow::fields(Fields& f) {
  OfferRow::fields(f);
  f("req_number", req_number)("change", change);
}

void OddsRow::fields(Fields& f) {
  f("id", id)("number", number)("odd", odd);
}

void VipRow::fields(Fields& f) {
  f("level", level)("exp", exp)("buy_action_point", buy_action_point);
}

void VipDescRow::fields(Fields& f) {
  f("level", level)("detail", detail);
}

int vipLevelForExp(const Table<VipRow, 0>& levels, Amount exp) {
  // Relies on `exp` rising from row to row: with 0, 10 and 50, a total of 20 stops at the row of
  // 10.
  const VipRow* reached = levels.lastWhere([&](const VipRow& row) { return row.exp <= exp; });
  return reached != nullptr ? reached->level : 0;
}

}  // namespace tripod
