#pragma once

#include "data/units.h"

namespace tripod {

class Player;

/// Stamina, orders and provisions gain a point for each full interval since their stamps, up to their caps.
void updateActionPoint(Player& player);
void updateOrder(Player& player);
void updateHay(Player& player);

/// How long a value that lacks `missing` points and was last stamped at `stamp` takes to be full again; 0 when it is
/// full, or should be by now.
Seconds untilFull(Seconds stamp, Amount missing, Seconds interval, Seconds now);

/// The rule itself, for any value and its stamp.
void regenerateUntil(Seconds now, int& value, Seconds& stamp, int cap, Seconds interval);

}  // namespace tripod
