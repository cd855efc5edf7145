#pragma once

#include "shell/view.h"

namespace tripod {

/// The navigation bar at the foot of most screens.
class ccBottom final : public View {
 public:
  static constexpr int kHome = 1;

  explicit ccBottom(Client& client);

  /// Does nothing while the bar exists.
  void addToParent(Node& parent);
  /// These two do nothing before the bar exists.
  void setVisible(bool flag);
  void update();

  /// The highlighted button, from 1. The marker follows at the next `update`.
  int selected = kHome;

 private:
  void addButton(int number, std::function<void()> action);
};

}  // namespace tripod
