/*
 * Turns drags into an offset and the offset into the position of the content node. A touch passes
 * `catchesTouch`, which notes the lock, then `claimsDrag`, which tells a scroll from a tap, then
 * `handleDrag`, which feeds the scroller. After the finger lifts, `update` steps the motion on.
 * All of these end in `placeContent`, whose call to `scrolled` lets derived classes follow.
 */
#include "engine/widgets/scrolling_widget.h"

#include <cmath>

#include "engine/layout_properties.h"

namespace tripod {
namespace {

/// A finger that has moved less than this is still tapping.
constexpr double kDragThreshold = 12;

}  // namespace

// No `refresh` may be called in here: it needs `contentLength`, which is still pure virtual while
// this base is being built.
ScrollingWidget::ScrollingWidget(Stage& stage, ScrollDirection direction) : Panel(stage), direction_(direction) {
  setClipping(true);
  setTouchable(true);
  setUpdating(true);
}

void ScrollingWidget::setDirection(ScrollDirection direction) {
  direction_ = direction;
  refresh();
}

void ScrollingWidget::setSize(Size size) {
  Panel::setSize(size);
  refresh();
}

void ScrollingWidget::readLayout(LayoutProperties& properties) {
  Panel::readLayout(properties);
  locked_ = properties.flag("locked").value_or(locked_);
  setDirection(properties.choice<ScrollDirection>("direction", {"vertical", "horizontal"}).value_or(direction_));
}

// Found by its place and not kept in a member, so that a clone finds its own.
Node& ScrollingWidget::content() {
  return children().empty() ? add<Node>() : *children().front();
}

double ScrollingWidget::dragDistance(Vec2 from, Vec2 to) const {
  const Vec2 moved = toLocal(to) - toLocal(from);
  // The y axis points up. A finger moving up, or to the left, brings later content into view and
  // so gives a positive distance.
  return isVertical() ? moved.y : -moved.x;
}

void ScrollingWidget::refresh() {
  // The range comes first, because it may pull the offset back, and the content is then placed by
  // that offset.
  scroller_.setExtent(lengthOf(size()), contentLength());
  placeContent();
}

void ScrollingWidget::placeContent() {
  // In a view 300 high, content of 1000 lies at -700 to show its top, and an offset of 50 raises
  // it to -650.
  const double topAligned = size().height - content().size().height;
  const double offset = scroller_.offset();
  content().setPosition(isVertical() ? Vec2{0, topAligned + offset} : Vec2{-offset, topAligned});
  scrolled();
}

void ScrollingWidget::update(double seconds) {
  if (scroller_.step(seconds)) placeContent();
}

bool ScrollingWidget::catchesTouch(const Touch&) {
  lockedAtDown_ = locked_;
  return false;
}

bool ScrollingWidget::claimsDrag(const Touch& touch) {
  if (locked_ || lockedAtDown_ || scroller_.limit() == 0) return false;
  const Vec2 moved = toLocal(touch.point) - toLocal(touch.start);
  const double along = std::abs(isVertical() ? moved.y : moved.x);
  const double across = std::abs(isVertical() ? moved.x : moved.y);
  // A tie goes to scrolling: 12 along and 12 across is claimed, 12 along and 13 across is not.
  return along >= kDragThreshold && along >= across;
}

void ScrollingWidget::handleDrag(const Touch& touch) {
  if (touch.phase == TouchPhase::kBegan) scroller_.hold();
  // Handled ahead of the lock, so that locking in the middle of a drag cannot leave the scroller
  // held.
  if (touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCanceled) return scroller_.release();
  if (locked_) return;
  scroller_.drag(dragDistance(touch.previous, touch.point));
  placeContent();
}

}  // namespace tripod
