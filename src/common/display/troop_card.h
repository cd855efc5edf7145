#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/attribute.h"

namespace tripod {

class Player;
class Tables;
class Widget;
class cHero;
class cTroop;
struct ObjectRow;

// The slots of "parts/troop_card.json".
inline constexpr auto kInnateSlotName = "img_zhaoshi1";
inline constexpr std::array kMoveSlotNames{"img_zhaoshi2", "img_zhaoshi3"};
inline constexpr std::array kEquipSlotNames{"img_weapon", "img_cloth", "img_accessory"};
inline constexpr auto kHorseSlotName = "img_horse";
inline constexpr auto kArmySlotName = "img_army";

/// What is shown of a troop, whoever owns it.
struct TroopCard {
  struct Slot {
    const char* widget = nullptr;
    /// Null for an empty slot, and for one whose object is unknown.
    const ObjectRow* type = nullptr;
    std::string level;
    /// Shows the caption.
    bool isEmpty = false;
    /// Something free or better is waiting.
    bool hint = false;
  };

  std::shared_ptr<const cHero> hero;
  std::string name;
  Stats stats;
  double power = 0;
  std::vector<Slot> slots;
  /// For each of the hero's fate bonds, whether it is active.
  std::vector<bool> bonds;
};

/// The card of one of the player's troops, which must have a hero.
TroopCard describeTroop(const cTroop& troop, const Player& player);
/// Fills the widgets of "parts/troop_card.json".
void showTroopCard(const Widget& screen, const TroopCard& card, const Tables& tables);
/// The pictures that `showTroopCard` sets beside those of the layout.
std::vector<std::string> cardPictures(const TroopCard& card);

}  // namespace tripod
