#pragma once

#include <map>

#include "combat/battlefield.h"
#include "features/battle/hero_figure.h"

namespace tripod {

/// The six army panels: figures for the front armies, small icons for those behind, and their rotation.
class Formation {
 public:
  /// Lays the heroes out. A lord leads `soldierRatio` soldiers a level in each troop.
  Formation(Widget& screen, combat::Battlefield& field, int soldierRatio);
  Formation(const Formation&) = delete;
  Formation& operator=(const Formation&) = delete;
  ~Formation();

  /// Null for a hero who is not in a front army, or had fallen before it came forward.
  HeroFigure* figure(int index);
  /// Puts that side's front army over the other's.
  void raise(combat::Camp camp) const;
  /// Rotates both sides and calls `done` in a later frame, when their panels have arrived. Every figure may be made
  /// anew, so no animation on one must be waited for.
  void rotate(std::function<void()> done);

 private:
  void display();
  void displayFront(const combat::cTeam& team);
  void displayReserve(const combat::cTeam& team, int place);
  Widget& addHolder(Widget& panel, const combat::BattleHero& hero, std::string_view holderTemplate);
  void slidePanels(const combat::cTeam& team, double seconds) const;
  Widget& panel(const combat::cTeam& team, int place) const;
  void clear();

  std::shared_ptr<Widget> screen_;
  combat::Battlefield& field_;
  int soldier_ratio_;
  std::vector<std::shared_ptr<Widget>> holders_;
  std::map<int, HeroFigure> figures_;
};

}  // namespace tripod
