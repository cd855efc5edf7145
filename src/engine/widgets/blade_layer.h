#pragma once

#include <deque>

#include "engine/widgets/widget.h"

namespace tripod {

/// The rotation that lays a level picture along the stroke.
double headingOf(Vec2 stroke);

/// Draws the finger's trail as the streak of a blade, and reports every touch event in its own coordinates. It listens
/// over a whole screen from its origin whatever its size, so that a stroke may begin anywhere.
class BladeLayer : public Widget {
 public:
  using Listener = std::function<void(TouchPhase phase, Vec2 point)>;

  BladeLayer(Stage& stage, Size size, Listener listener);

 protected:
  /// A blade is not copied with its parent.
  std::shared_ptr<Node> cloneSelf() const override { return nullptr; }
  void draw(Canvas& canvas) const override;
  void update(double seconds) override;

 private:
  struct Mark {
    Vec2 point;
    double time = 0;
  };

  void follow(const Touch& touch);
  void drawStreak(const Canvas& canvas, double width, Color color) const;

  Listener listener_;
  /// Oldest first.
  std::deque<Mark> trail_;
};

}  // namespace tripod
