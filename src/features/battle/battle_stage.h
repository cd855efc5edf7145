#pragma once

#include <functional>

#include "combat/battlefield.h"

namespace tripod {

class Node;
class Widget;

/// What surrounds the armies: the two lords, their stratagems, the attacker's energy, the round, Auto and Skip.
class BattleStage {
 public:
  struct Handlers {
    /// One of the attacker's three buttons, counted from 0, whether it holds a stratagem or not.
    std::function<void(int slot, const Node& button)> onStratagem;
    std::function<void(bool on, const Node& box)> onAuto;
    std::function<void()> onSkip;
    /// A stratagem's button takes the frame of its grade; otherwise the layout's.
    bool gradedFrames = true;
  };

  BattleStage(Widget& screen, const Tables& tables, const combat::BaseInfo& sides, const combat::Battlefield& field,
              const Handlers& handlers);

  Widget& screen() const { return screen_; }
  /// Where stratagems play; hidden while heroes act.
  Widget& effectLayer() const;

  void setAuto(bool on, bool enabled) const;
  /// Leaves the tick as it is.
  void setAutoEnabled(bool enabled) const;
  void setSkipShown(bool shown) const;
  void showRound(int round) const;
  /// Redraws the energy balls, and the glows and cool-downs of the attacker's buttons.
  void update_spirit() const;
  /// Flashes the name over each of the side's buttons that hold the stratagem.
  void announceStratagem(combat::Camp camp, int id) const;

 private:
  void showLord(Widget& panel, const combat::GuidInfo& lord, std::string_view unknownPower) const;
  void showStratagem(combat::Camp camp, int slot) const;
  /// Null for an empty slot.
  const combat::StratagemEntry* stratagem(combat::Camp camp, int slot) const;
  Widget& button(combat::Camp camp, int slot) const;

  Widget& screen_;
  const Tables& tables_;
  const combat::Battlefield& field_;
  bool graded_frames_;
};

}  // namespace tripod
