#pragma once

#include <cmath>

#include "engine/stage.h"
#include "engine/widgets/widget.h"

namespace tripod {

/// Lies on the guide's spot and lets through only taps on what is at its centre. A button that juts into the spot would
/// lead to a screen that the step knows nothing of, and a drag would scroll the right one away.
class SpotGuard final : public Widget {
 public:
  explicit SpotGuard(Stage& stage) : Widget(stage) {
    setTouchable(true);
    setSwallowTouches(false);
  }

 protected:
  bool catchesTouch(const Touch& touch) override {
    return stage().nodeAt(touch.point) != stage().nodeAt(worldBox().center());
  }
  bool claimsDrag(const Touch& touch) override {
    const Vec2 moved = touch.point - touch.start;
    return std::hypot(moved.x, moved.y) >= kLongestTap;
  }
  bool handleWheel(double) override { return true; }

 private:
  /// Less than the way that starts a list scrolling.
  static constexpr double kLongestTap = 11;
};

}  // namespace tripod
