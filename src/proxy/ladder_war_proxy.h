#pragma once

#include "combat/battle_record.h"
#include "proxy/proxy.h"

namespace tripod {

struct LadderWarInfo;

/// The floor, the targets or the cool-down have changed.
struct LadderWarUpdated {
  static constexpr auto kMethod = "fight";
};

/// The floor's reward has been claimed. The ladder shows its gains while it is current; elsewhere nothing shows.
struct LadderRewardClaimed {
  static constexpr auto kMethod = "getReward";
  DisplayItems items_list;
};

/// The requests of the ladder war.
class LadderWarProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Loads the player's floor and targets, then opens their window.
  void getInfo();
  /// Challenges the place of that id. An empty place is taken at once; a holder is fought, and the battle handed on.
  void fight(int id, std::function<void(const combat::BattleRecord&)> fought);
  void getReward();

  LadderWarInfo& info() const;

 private:
  void onFought(const Reply& reply, const std::function<void(const combat::BattleRecord&)>& fought);
};

}  // namespace tripod
