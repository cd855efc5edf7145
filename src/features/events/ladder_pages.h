#pragma once

#include <vector>

#include "common/pages/page.h"
#include "model/events.h"
#include "model/role_activity.h"
#include "proxy/activity_proxy.h"

namespace tripod {

/// What tells the ranking by level from the ranking by power.
struct Ranking {
  bool (ActivityProxy::*fetch)(std::function<void()> done);
  std::vector<RankingEntry> RoleActivity::*list;
  int RoleActivity::*place;
  /// The hall's position of the list page, from 1, when every earlier hall page is listed.
  int listPosition;
  bool byPower;
};

inline constexpr Ranking kLevelRanking{&ActivityProxy::getLevelLadder, &RoleActivity::level_ladder,
                                       &RoleActivity::my_level_ladder, 9, false};
inline constexpr Ranking kPowerRanking{&ActivityProxy::getPowerLadder, &RoleActivity::power_ladder,
                                       &RoleActivity::my_power_ladder, 10, true};

/// The hall's page of one ranking: a row for each player, and the player's own place.
class LadderPage final : public Page {
 public:
  LadderPage(Client& client, Looks looks, const Ranking& ranking) : Page(client, std::move(looks)), ranking_(ranking) {}

 private:
  void update() override;
  void showRanking() const;
  void fillRow(Widget& row, const RankingEntry& entry, int place) const;

  Ranking ranking_;
};

/// The time-limited window's page of a ranking event: the rewards of each tier, the player's place and the last day.
class LadderSummaryPage final : public Page {
 public:
  LadderSummaryPage(Client& client, Looks looks, Event event, const Ranking& ranking)
      : Page(client, std::move(looks)), event_(event), ranking_(ranking) {}

 private:
  void create() override;
  void update() override;
  void showPlace() const;

  Event event_;
  Ranking ranking_;
};

}  // namespace tripod
