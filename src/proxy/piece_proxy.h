#pragma once

#include <string>
#include <vector>

#include "combat/battle_record.h"
#include "proxy/proxy.h"

namespace tripod {

class Fields;

/// Another player who holds a fragment of a move.
struct RobTarget {
  Guid guid = 0;
  std::string char_name;
  int level = 0;
  double power = 0;
  /// The hero type whose portrait stands for the player.
  int hero_id = 0;
  /// The fragment held.
  int item_id = 0;

  void fields(Fields& f);
};

/// Who can be robbed for the fragments of a move.
struct RobTargets {
  int skill_id = 0;
  std::vector<RobTarget> list;

  void fields(Fields& f);
};

/// Opens the robbing window with the holders of a move's fragments.
struct RobParams {
  RobTargets targets;
};

struct PieceSold {
  static constexpr auto kMethod = "piece_sell";
};

/// A move has been composed; its gains are shown wherever the player is.
struct PieceComposed {
  static constexpr auto kMethod = "piece_compose";
};

struct PieceRobbed {
  static constexpr auto kMethod = "rob";
};

/// What a rob hands back to the robber: the fight, when there was one, and its gains.
struct PieceFought {
  std::optional<combat::BattleRecord> result;
  DisplayItems items_list;
};

/// The requests about move fragments.
class PieceProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Its reply opens the robbing window with the holders, over whatever window is current, which stays.
  void getList(int skill_id);
  /// Sells every fragment of the move; the reply tells the silver that the server has credited, wherever the player is.
  void sell(int skill_id);
  void compose(int skill_id);
  /// Fights the holder `d_guid` for the fragment `item_id`.
  void rob(int skill_id, Guid d_guid, int item_id, std::function<void(const PieceFought&)> fought);

 private:
  void onRobbed(const Reply& reply, const std::function<void(const PieceFought&)>& fought);
};

}  // namespace tripod
