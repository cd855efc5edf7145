#pragma once

#include <vector>

#include "combat/side.h"

namespace tripod {
class Tables;
struct MapRow;
}  // namespace tripod

namespace tripod::realm {

/// The foes that a stage names, with stats that add up to its `power`. The leader waits in the last army.
combat::Side stageArmy(const Tables& tables, const MapRow& stage, int soldiersPerLevel);

/// The stars of a won stage, by the share of its health that each of the attacker's heroes has left.
int starsFor(const std::vector<double>& health);

}  // namespace tripod::realm
