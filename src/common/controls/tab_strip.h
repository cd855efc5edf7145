#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace tripod {

class Widget;

/// Numbered tab buttons, of which the current one is disabled and so lit. A member of its view.
class TabStrip {
 public:
  static constexpr int kNone = -1;

  /// Takes over the freshly built buttons `prefix` + number, from `first` on for as many as the layout has, with none
  /// current. A tap only calls `onTap`, which may refuse the tab or `select` it.
  void attach(Widget& ui, const std::function<void(int tab)>& onTap, std::string_view prefix = "btn_page",
              int first = 0);
  /// Returns whether the tab was not the current one already.
  bool select(int tab);
  int current() const { return current_; }

 private:
  std::vector<std::shared_ptr<Widget>> buttons_;
  int first_ = 0;
  int current_ = kNone;
};

}  // namespace tripod
