#pragma once

#include <functional>

namespace tripod {

class RoleTroops;
class ScrollView;
class Widget;

/// The row of heads on the lineup screen: one for each troop that the player has, may add or will open next. It keeps
/// nothing but the scroll view, so make one where it is needed. Heads count from 1, like troops.
class TroopStrip {
 public:
  explicit TroopStrip(ScrollView& view) : view_(view) {}

  void rebuild(const RoleTroops& troops, const std::function<void(int sort, const Widget& head)>& onTap) const;
  void select(int sort) const;
  /// Scrolls the head to the right edge, unless it is in sight.
  void reveal(int sort) const;

 private:
  double headWidth() const;
  Widget& addHead(int sort) const;

  ScrollView& view_;
};

}  // namespace tripod
