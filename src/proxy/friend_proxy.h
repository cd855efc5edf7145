#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/attribute.h"
#include "data/gear_rows.h"
#include "data/units.h"
#include "model/hero.h"
#include "proxy/proxy.h"

namespace tripod {

class Node;

/// One object of another player's troop: the id of its type's row, and its level or, for soldiers, their number.
struct FriendPart {
  int id = 0;
  int level = 0;
};

/// One troop of another player's lineup, as the server has computed it.
struct FriendTroop {
  /// None for a troop without a hero.
  std::optional<HeroData> hero;
  /// The hero's innate move type.
  int innateSkill = 0;
  Stats stats;
  double power = 0;
  /// The two moves, the three pieces of equipment, the mount and the soldiers; none for an empty slot.
  std::optional<FriendPart> skill1, skill2, equip1, equip2, equip3, horse, soldier;
  /// The mount's talents as that player has them.
  std::vector<GeniusRow> genius;
  /// For each of the hero's fate bonds, whether it is active.
  std::vector<bool> relation;
};

struct FriendLineup {
  std::string char_name;
  std::vector<FriendTroop> list;
};

/// Another player's lineup has come, to be shown over whatever is on the screen.
struct FriendLineupLooked {
  FriendLineup lineup;
};

/// Other players: their lineups.
class FriendProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Fetches the lineup of the player or computer character `guid`, behind the busy overlay; `at` is the widget that
  /// was touched.
  void look(Guid guid, const Node* at = nullptr);
};

}  // namespace tripod
