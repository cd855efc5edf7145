#pragma once

#include "model/role_heros.h"
#include "model/role_troops.h"
#include "support/game.h"

namespace tripod {

/// The ids of the troops' heroes, in order.
inline std::vector<int> leaders(const Game& game) {
  std::vector<int> ids;
  for (const auto& troop : game.player().troops.data) ids.push_back(troop->data.hero);
  return ids;
}

inline TroopData& troopData(const Game& game, int sort) {
  return game.player().troops.at(sort)->data;
}

/// Drags a head of the formation editor onto another.
inline void dragHead(Game& game, std::string_view from, std::string_view to) {
  game.drag(game.find(from).worldBox().center(), game.find(to).worldBox().center());
}

}  // namespace tripod
