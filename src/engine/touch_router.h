#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/touch.h"

namespace tripod {

class Stage;
class Widget;

/// Finds the widgets under the finger and holds them until it lifts. `Widget` states the rules.
class TouchRouter {
 public:
  using Widgets = std::vector<std::shared_ptr<Widget>>;

  explicit TouchRouter(Stage& stage) : stage_(stage) {}

  /// Those who would hear a touch there, from the top down to the first that swallows it.
  Widgets pick(Vec2 point) const;

  void down(Vec2 point);
  void move(Vec2 point);
  void up(Vec2 point);
  void cancel();
  void wheel(Vec2 point, double notches);

 private:
  Touch advance(TouchPhase phase, Vec2 point);
  /// The first of the widgets that is in use and says yes.
  std::shared_ptr<Widget> firstWilling(const Widgets& widgets, const std::function<bool(Widget&)>& ask);
  void beginDrag(std::shared_ptr<Widget> widget);
  void finish(const Touch& touch, const Widgets& under);
  void tell(Widget& widget, Touch touch, TouchPhase phase, bool pressed);
  void drag(std::shared_ptr<Widget> widget, const Touch& touch);

  Stage& stage_;
  Touch last_;
  Widgets receivers_;
  Widgets mayDrag_;
  std::shared_ptr<Widget> dragging_;
};

}  // namespace tripod
