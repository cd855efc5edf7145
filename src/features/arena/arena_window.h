#pragma once

#include <vector>

#include "common/controls/list_screen.h"
#include "common/controls/tab_strip.h"
#include "proxy/arena_proxy.h"
#include "shell/window.h"

namespace tripod {

/// The arena: the ranking around the player, the offers for arena points and the rewards for reaching a place.
class ArenaWindow final : public WINDOW {
 public:
  static constexpr auto kName = kArenaWindow;
  explicit ArenaWindow(Client& client) : WINDOW(client, kName, "brisko/arena_ui.json") {}

 private:
  enum Tab { kRanking = 1, kExchange, kRewards };

  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;

  void onRanking(const std::optional<ArenaRanking>& ranking);
  void buildRanking(const ArenaRanking& ranking);
  Competitor ownEntry() const;
  void updatePoints();
  void showProvisions() const;
  void showFirstVisitHint() const;

  void catalogChange(int tab);
  void showTabRows(Scroll scroll) const;
  int rowCount() const;
  std::string templateOf(int index) const;
  void fillRow(Widget& row, int index) const;
  void fillRankingRow(Widget& row, const Competitor& entry, bool isOwn) const;
  void fillExchangeRow(Widget& row, int id) const;
  void fillRewardRow(Widget& row, int id) const;

  void challenge(int ladder) const;
  void openBattle(const ArenaFought& fight) const;

  TabStrip tabs_;
  std::vector<Competitor> ranking_;
  int ownRow_ = 0;
  /// As of the last ranking, exchange or claim: they do not grow while the player watches.
  Amount points_ = 0;
};

}  // namespace tripod
