#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/round_object.h"
#include "model/display_item.h"

namespace tripod::combat {

/// What two front armies do to each other before both sides rotate.
struct Clash {
  std::vector<RoundObject> round_arr;

  void fields(Fields& f);
};

struct SoldierLoss {
  /// The soldier type, 0 for none.
  int id = 0;
  Amount amount = 0;

  void fields(Fields& f);
};

/// A fight and its outcome. A campaign fight comes in two halves: the sides first, and the outcome in the reply to the
/// client's report.
struct BattleRetval {
  BaseInfo baseInfo;
  /// There when the server computed the fight, which is then replayed.
  std::optional<std::vector<Clash>> combat;

  /// The campaign stage, and a kind of stage that only chooses the music.
  std::optional<int> map_id;
  std::optional<int> type;
  /// Asks for the campaign's background.
  std::optional<std::string> map_name;

  /// 0 when the attacker lost.
  std::optional<int> results;
  /// The loot. It is not on the wire: whoever opens the battle copies it from the gains of the reply.
  DisplayItems items_list;
  std::optional<int> m_stars;
  /// The experience that each hero gained.
  std::optional<Amount> add_exp;
  /// In the order of the player's troops.
  std::vector<SoldierLoss> d_soldier_list;
  std::optional<int> up_level;
  /// There when the fight opened a new part of the map, so that the caller has to rebuild its view.
  std::optional<int> open_map;

  bool won() const { return results != 0; }
  void fields(Fields& f);
};

/// What the battle screen plays. It has the shape of a reply envelope: `readRecord<BattleRecord>(reply)`, or
/// `readRecord<BattleRecord>(retval["result"])` where a reply carries the fight inside itself.
struct BattleRecord {
  std::optional<BattleRetval> retval;
  Dialogue dialogue;

  void fields(Fields& f);
};

}  // namespace tripod::combat
