#pragma once

#include <map>

#include "journeys/ordeal.h"

namespace tripod {

/// Plays at random, drawn to what he has touched least. He knows no screen, so new ones need no code here.
class RestlessPlayer {
 public:
  explicit RestlessPlayer(Trial& trial) : game_(trial.game()), random_(trial.random()), tally_(trial.tally()) {}

  /// A touch, a drag, a key, some text or a pause.
  void makeAMove();
  /// Closes a popup or two, or goes on to another screen, as far as he is let.
  void walkAway();
  /// Fails the test unless the busy overlay leaves by itself and touches lead to the bare home screen, also from the
  /// login road.
  void expectAWayHome();
  bool isOnLoginRoad() const;
  /// Fails the test unless touches lead from the login road to the home screen, or the road has come to one of its
  /// dead ends by design, from which a new start goes on.
  void goOnFromTheLoginRoad();

 private:
  using Widgets = std::vector<Widget*>;

  Widgets touchableWidgets() const;
  /// One that a touch at its centre would reach, or null.
  Widget* choose(const Widgets& widgets);
  Vec2 anywhere();
  void dragAnywhere();
  void touchAWidget();
  void holdAWidget();
  void tryAWayOut();
  bool isHome() const;
  bool isAtADeadEnd() const;

  Game& game_;
  Random& random_;
  Tally& tally_;
  /// How often each kind of widget has been chosen.
  std::map<std::string, int> touches_;
};

}  // namespace tripod
