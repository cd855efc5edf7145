/*
 * Routes one finger and the wheel to widgets. `down` picks what lies under the point and offers
 * the touch to those widgets and their ancestors as a drag; without a taker the picked widgets
 * become `receivers_`. Later moves may still turn the touch into a drag, which cancels the
 * receivers. `finish` ends either kind, and handlers may call back into the router at any time.
 */
#include "engine/touch_router.h"

#include <algorithm>

#include "base/log.h"
#include "engine/stage.h"

namespace tripod {
namespace {

using Widgets = TouchRouter::Widgets;

bool holds(const Widgets& widgets, const std::shared_ptr<Widget>& widget) {
  return std::ranges::find(widgets, widget) != widgets.end();
}

/// Returns whether the touch has been swallowed.
bool gather(Node& node, Vec2 inParent, Widgets& found) {
  if (!node.isVisible()) return false;
  auto* widget = dynamic_cast<Widget*>(&node);
  const Transform toParent = node.parentTransform();
  // A disabled widget closes off its whole subtree, and a transform without an inverse cannot map
  // the point.
  if ((widget && !widget->isEnabled()) || !toParent.invertible()) return false;

  const Vec2 local = toParent.inverse().apply(inParent);
  const bool inside = !node.size().empty() && Rect({}, node.size()).contains(local);
  if (node.isClipping() && !inside) return false;
  // The last child is asked first. Children may be hit outside their parent unless it clips.
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    if (gather(**child, local, found)) return true;
  }
  if (!inside || !widget || !widget->isTouchable()) return false;
  found.push_back(share(*widget));
  return widget->swallowsTouches();
}

// Ordered by who is asked first: for A and B under the root R the result is A, R, B, so an
// ancestor comes before the next widget picked.
Widgets withAncestors(const Widgets& widgets) {
  Widgets all;
  for (const auto& widget : widgets) {
    for (Node* node = widget.get(); node; node = node->parent()) {
      auto ancestor = std::dynamic_pointer_cast<Widget>(share(*node));
      if (ancestor && !holds(all, ancestor)) all.push_back(std::move(ancestor));
    }
  }
  return all;
}

}  // namespace

Widgets TouchRouter::pick(Vec2 point) const {
  Widgets found;
  gather(stage_.root(), point, found);
  return found;
}

void TouchRouter::down(Vec2 point) {
  cancel();
  const Touch touch = last_ = {TouchPhase::kBegan, point, point, point};
  const Widgets under = pick(point);
  mayDrag_ = withAncestors(under);
  if (auto catcher = firstWilling(mayDrag_, [&](Widget& widget) { return widget.catchesTouch(touch); })) {
    return beginDrag(std::move(catcher));
  }
  receivers_ = under;
  for (const auto& widget : under) {
    // An earlier handler may have cancelled the touch, which empties `receivers_`; the rest must
    // then hear nothing.
    if (holds(receivers_, widget)) tell(*widget, touch, TouchPhase::kBegan, true);
  }
}

void TouchRouter::move(Vec2 point) {
  if (point == last_.point) return;
  const Touch touch = advance(TouchPhase::kMoved, point);
  if (dragging_) return drag(dragging_, touch);
  if (auto claimer = firstWilling(mayDrag_, [&](Widget& widget) { return widget.claimsDrag(touch); })) {
    return beginDrag(std::move(claimer));
  }
  if (receivers_.empty()) return;
  const Widgets under = pick(point);
  for (const auto& widget : Widgets(receivers_)) {
    if (holds(receivers_, widget)) tell(*widget, touch, TouchPhase::kMoved, holds(under, widget));
  }
}

void TouchRouter::up(Vec2 point) {
  // Delivers the last stretch first, so it can still start a drag. The ending touch then has
  // `previous` equal to `point`.
  move(point);
  finish(advance(TouchPhase::kEnded, point), pick(point));
}

void TouchRouter::cancel() {
  finish(advance(TouchPhase::kCanceled, last_.point), {});
}

void TouchRouter::wheel(Vec2 point, double notches) {
  firstWilling(withAncestors(pick(point)), [&](Widget& widget) { return widget.handleWheel(notches); });
}

Touch TouchRouter::advance(TouchPhase phase, Vec2 point) {
  return last_ = {phase, point, last_.point, last_.start};
}

std::shared_ptr<Widget> TouchRouter::firstWilling(const Widgets& widgets, const std::function<bool(Widget&)>& ask) {
  for (const auto& widget : widgets) {
    // Stays false if the question throws, so the next widget is asked.
    bool willing = false;
    if (widget->isShown() && widget->isEnabled()) stage_.log().guard([&] { willing = ask(*widget); });
    if (willing) return widget;
  }
  return nullptr;
}

void TouchRouter::beginDrag(std::shared_ptr<Widget> widget) {
  Touch touch = last_;
  // The empty list makes the receivers get `kCanceled` rather than `kEnded`. The drag's first
  // touch keeps `start` where the finger went down.
  finish(touch, {});
  touch.phase = TouchPhase::kBegan;
  dragging_ = widget;
  drag(std::move(widget), touch);
}

void TouchRouter::finish(const Touch& touch, const Widgets& under) {
  mayDrag_.clear();
  if (dragging_) drag(std::exchange(dragging_, nullptr), touch);
  // Emptied before the handlers run, so a nested cancel cannot tell a widget twice.
  for (const auto& widget : std::exchange(receivers_, {})) {
    tell(*widget, touch, holds(under, widget) ? TouchPhase::kEnded : TouchPhase::kCanceled, false);
  }
}

void TouchRouter::tell(Widget& widget, Touch touch, TouchPhase phase, bool pressed) {
  touch.phase = phase;
  // Done even for a widget that has left the stage, so it does not stay pressed.
  widget.setPressed(pressed);
  if (widget.isOnStage()) stage_.log().guard([&] { widget.receive(touch); });
}

void TouchRouter::drag(std::shared_ptr<Widget> widget, const Touch& touch) {
  stage_.log().guard([&] { widget->handleDrag(touch); });
}

}  // namespace tripod
