#pragma once

#include <array>

namespace tripod {

class Player;
class Widget;
class cTroop;

// The slots of the lineup screen, in the order of the troop's own.
inline constexpr std::array kMoveSlotNames{"img_zhaoshi2", "img_zhaoshi3"};
inline constexpr std::array kEquipSlotNames{"img_weapon", "img_cloth", "img_accessory"};

/// Draws the hero, the stats, the slots and the fate bonds of a troop that has a hero on the lineup screen.
void showTroopCard(const Widget& screen, const cTroop& troop, const Player& player);

}  // namespace tripod
