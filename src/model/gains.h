#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/display_item.h"

namespace tripod {

class Json;
class Player;
class cEquip;
class cHero;
class cHorse;
class cItem;
class cMice;
class cSkill;

/// A stack, and the amount that was just added to it.
template <class Stack>
struct StackGain {
  std::shared_ptr<Stack> item;
  Amount amount = 0;
};

/// What a reply gave the player.
struct Gains {
  DisplayItems items_list;
  /// A one-line summary; every piece starts with a blank.
  std::string add_str;
  /// When there are any, the current window is to be notified with "inc_item".
  std::vector<StackGain<cItem>> inc_items;
  std::vector<std::shared_ptr<cEquip>> inc_equips;
  std::vector<std::shared_ptr<cSkill>> inc_skills;
  std::vector<std::shared_ptr<cMice>> inc_mices;
  std::vector<std::shared_ptr<cHero>> inc_heros;
  std::vector<std::shared_ptr<cHorse>> inc_horses;
  /// Fragments, which are in neither `items_list` nor `add_str`.
  DisplayItems inc_chips;
};

/// Applies the currencies, resources, new objects and spent items and soldiers of a reply's `retval`. The caller
/// refreshes the player bar. Lost heroes, equipment, moves, stratagems, mounts and arena points are left to the
/// handlers of the commands that consume them.
Gains applyGains(Player& player, const Json& retval);

/// Credits the currencies and items of a level's reward, which the server leaves out of the reply that reaches it.
void applyLevelReward(Player& player, int level);

}  // namespace tripod
