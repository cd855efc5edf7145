#pragma once

#include <array>
#include <optional>
#include <vector>

#include "shell/window.h"

namespace tripod {

/// The formation editor: choose a formation and drag the troops' heads into order.
class TroopsManageWindow final : public WINDOW {
 public:
  static constexpr auto kName = kFormationWindow;
  explicit TroopsManageWindow(Client& client) : WINDOW(client, kName, "brisko/troops_manage_ui.json") {}

 private:
  static constexpr int kSlots = 12;

  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;

  void rebuild();
  void showFormations();
  /// Shows the chosen formation's positions and returns them in slot order.
  std::vector<Vec2> layOutGrid();
  void addHead(int sort, Vec2 position);
  void choose(int formation);
  void save();

  void drag(const Touch& touch);
  void drop(Vec2 point);
  Widget& head(int slot) const;
  /// The first slot whose head lies under the point, the dragged one aside.
  std::optional<int> slotUnder(Vec2 point) const;

  int formation_ = 1;
  /// The troop shown in each slot. Slots count from 0.
  std::array<int, kSlots> order_{};
  int headCount_ = 0;
  std::optional<int> dragged_;
  Vec2 dragOrigin_;
};

}  // namespace tripod
