#pragma once

#include "model/role_equip.h"
#include "realm/world.h"
#include "support/game.h"

namespace tripod {

// Equipment types.
inline constexpr int kBronzeSword = 1;
inline constexpr int kTrident = 10;
inline constexpr int kDragonGlaive = 21;
inline constexpr int kHalberd = 24;
inline constexpr int kPlainRobe = 29;
inline constexpr int kDamagedGlaive = 77;

/// Logs in as a veteran who owns nothing but one unworn piece of each of these types, and returns their ids.
inline std::vector<int> enterWithPieces(Game& game, const std::vector<int>& types) {
  std::vector<int> ids;
  game.enterGame();
  game.realm().editCharacter([&](const realm::Character& me) {
    me.equips().erase();
    for (const realm::Record& troop : me.troops().children()) troop.set({{"equip1", 0}, {"equip2", 0}, {"equip3", 0}});
    for (const int type : types) ids.push_back(static_cast<int>(me.add(ObjectType::kEquip, type)["id"]));
  });
  game.relogin();
  return ids;
}

}  // namespace tripod
