#pragma once

namespace tripod {

class Player;

/// Stamina, orders and provisions gain a point for each full interval since their stamps, up to their caps.
void updateActionPoint(Player& player);
void updateOrder(Player& player);
void updateHay(Player& player);

}  // namespace tripod
