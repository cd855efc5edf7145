#pragma once

#include "combat/side.h"

namespace tripod {
class Tables;
struct MapRow;
}  // namespace tripod

namespace tripod::realm {

/// The foes that a stage names, with stats that add up to its `power`. The leader waits in the last army.
combat::Side stageArmy(const Tables& tables, const MapRow& stage, int soldiersPerLevel);

}  // namespace tripod::realm
