#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/battle_record.h"
#include "proxy/proxy.h"
#include "proxy/reward_claimed.h"

namespace tripod {

class Fields;
struct ArenaInfo;

struct Competitor {
  Guid guid = 0;
  std::string name;
  int level = 0;
  double power = 0;
  int ladder = 0;
  /// A hero's picture number; 0 for none.
  int icon = 0;

  void fields(Fields& f);
};

/// The player's place and the competitors on either side of it.
struct ArenaRanking {
  int ladder = 0;
  std::vector<Competitor> above;
  std::vector<Competitor> below;
};

struct ArenaRankingArrived {
  static constexpr auto kMethod = "get_info";
  std::optional<ArenaRanking> data;
};

/// What a challenge hands back to the challenger.
struct ArenaFought {
  static constexpr auto kMethod = "arena";
  combat::BattleRecord result;
  DisplayItems items_list;
};

/// An offer has been exchanged; the arena shows the goods, the home screen nothing.
struct ArenaPointsExchanged {
  static constexpr auto kMethod = "exchange";
  DisplayItems goods;
};

/// The requests of the arena.
class ArenaProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Fetches the player's arena record, and then the competitors.
  void getInfo();
  void getCompetitors();
  /// Challenges whoever holds that place, and hands on the fight.
  void fight(int ladder, std::function<void(const ArenaFought&)> fought);
  /// These two take a row number of their table.
  void exchange(int id);
  /// Marks the claim, and posts `RewardClaimed`: also for a reply without a record, which carries no gains but still
  /// takes the arena back to its rank rewards.
  void getReward(int id);

  /// The player's arena record; an empty one when none has arrived.
  ArenaInfo& info() const;

 private:
  void onFought(const Reply& reply, const std::function<void(const ArenaFought&)>& fought);
  void onExchanged(const Reply& reply);
};

}  // namespace tripod
