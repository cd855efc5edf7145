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
  /// Fails the test unless the busy overlay leaves by itself and touches lead to the bare home screen. Failures on
  /// the login road are dead ends by design: from there a restart has to do.
  void expectAWayHome();
  bool isOnLoginRoad() const;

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

  Game& game_;
  Random& random_;
  Tally& tally_;
  /// How often each kind of widget has been chosen.
  std::map<std::string, int> touches_;
};

}  // namespace tripod
