#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tripod {

class CheckBox;
class Widget;

/// Check boxes of which exactly one is selected. A tap on a box, or on one of its children such as its caption,
/// selects it. Options count from 1. A member of its view.
class CheckBoxGroup {
 public:
  static constexpr int kNone = 0;

  /// Takes over freshly built boxes and selects `first`, or none for `kNone`. `onSelect` hears the player's choices.
  void attach(Widget& ui, const std::vector<std::string>& names, const std::function<void(int option)>& onSelect = {},
              int first = 1);
  /// `kNone` clears every box.
  void select(int option);
  int selected() const { return selected_; }

 private:
  std::vector<std::shared_ptr<CheckBox>> boxes_;
  int selected_ = 1;
};

}  // namespace tripod
