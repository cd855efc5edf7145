#pragma once

namespace tripod {

class Player;
class Widget;

/// Fills the block "parts/vip_progress.json" with the player's VIP level and the way to the next.
void showVipProgress(Widget& block, const Player& player);

}  // namespace tripod
