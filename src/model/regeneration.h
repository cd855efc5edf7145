#pragma once

#include "data/units.h"

namespace tripod {

class Player;

/// Stamina, orders and provisions gain a point for each full interval since their stamps, up to their caps.
void updateActionPoint(Player& player);
void updateOrder(Player& player);
void updateHay(Player& player);

/// The rule itself, for any value and its stamp.
void regenerateUntil(Seconds now, int& value, Seconds& stamp, int cap, Seconds interval);

}  // namespace tripod
