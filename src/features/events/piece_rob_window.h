#pragma once

#include "proxy/piece_proxy.h"
#include "shell/window.h"

namespace tripod {

/// The other players who hold a fragment of one move; robbing one is a fight that returns to the activity hall.
class PieceRobWindow final : public WINDOW {
 public:
  static constexpr auto kName = kPieceRobWindow;
  explicit PieceRobWindow(Client& client) : WINDOW(client, kName, "brisko/piece_rob_ui.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams& params) override;

  void showTargets();
  void fillRow(Widget& row, const RobTarget& target) const;
  void rob(const RobTarget& target) const;
  void openBattle(const PieceFought& fight) const;
  void refresh() const;

  RobTargets targets_;
};

}  // namespace tripod
