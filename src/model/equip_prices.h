#pragma once

#include "data/units.h"

namespace tripod {

class Tables;
struct EquipRow;

/// The most levels that one enhancement raises a piece by.
inline constexpr int kLargestEnchantBatch = 10;

/// The silver that raises a piece from `level` by `levels`.
Amount enchantCost(const Tables& tables, const EquipRow& type, int level, int levels);
/// The silver that a piece of that level sells for.
Amount saleValue(const Tables& tables, const EquipRow& type, int level);

}  // namespace tripod
