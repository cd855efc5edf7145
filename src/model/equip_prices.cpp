/*
 * Prices a piece in silver by scaling the per-level figures of `BasicExp` with the base cost of
 * its type.
 */
#include "model/equip_prices.h"

#include "base/numbers.h"
#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/tables.h"

namespace tripod {

Amount enchantCost(const Tables& tables, const EquipRow& type, int level, int levels) {
  double cost = 0;
  // Each row prices the step away from its level: raising level 3 by 2 adds the costs of rows 3
  // and 4.
  for (int step = 0; step < levels; ++step) cost += tables.BasicExp[level + step].cost;
  return clampToInt64(cost * type.base_cost);
}

Amount saleValue(const Tables& tables, const EquipRow& type, int level) {
  return clampToInt64(tables.BasicExp[level].acccost * type.base_cost) + type.sell;
}

}  // namespace tripod
