/*
 * Keeps each page in a clipped place of its own inside the scrolling content, and moves between
 * them through the scroller. `current_` is the page chosen, which runs ahead of the offset while a
 * slide lasts. A swipe that picks another page ends in `turnTo`, which slides and tells the
 * handler, while `showPage` jumps silently. Whenever the content is placed, `scrolled` sizes,
 * positions and hides the places.
 */
#include "engine/widgets/page_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "engine/stage.h"

namespace tripod {
namespace {

constexpr double kTurnSeconds = 0.35;
/// A swipe turns the page when it is this fast, in points a second, or covers this share of the view.
constexpr double kFlickSpeed = 350;
constexpr double kTurnShare = 0.25;

}  // namespace

void PageView::removeAllPages() {
  content().removeAllChildren();
  current_ = 0;
  scroller().moveTo(0);
  refresh();
}

int PageView::pageCount() const {
  // The first child is the content node. `content()` would add it when absent, which a const
  // method cannot do.
  return children().empty() ? 0 : static_cast<int>(children().front()->children().size());
}

Widget& PageView::page(int index) const {
  if (index >= 0 && index < pageCount()) {
    for (const auto& child : children().front()->children()[index]->children()) {
      if (auto* found = dynamic_cast<Widget*>(child.get())) return *found;
    }
  }
  throw std::out_of_range(fmt::format("the page view \"{}\" has no page {}", name(), index));
}

void PageView::turnTo(int index) {
  if (index < 0 || index >= pageCount()) return;
  // A handler may itself turn to the page that it is told of.
  const bool repeated = announcing_ && index == current_;
  slideTo(index);
  if (repeated) return;

  const auto alive = shared_from_this();
  // Calls can nest when the handler turns to yet another page, so the former value is put back and
  // not simply false.
  const bool wasAnnouncing = std::exchange(announcing_, true);
  stage().log().guard([&] { turnHandler_(index); });
  announcing_ = wasAnnouncing;
}

void PageView::showPage(int index) {
  if (index < 0 || index >= pageCount()) return;
  current_ = index;
  scroller().moveTo(startOf(index));
  placeContent();
}

void PageView::setSize(Size size) {
  // The content's height has to be right before the base class refreshes, because `placeContent`
  // aligns the top edges by it.
  content().setSize(size);
  ScrollingWidget::setSize(size);
  // The old offset no longer fits: page 2 starts at 600 in a view 300 wide, but at 800 once it is
  // 400 wide.
  showPage(current_);
}

void PageView::finishLayout() {
  ScrollingWidget::finishLayout();
  // A copy of the list, since detaching the pages changes the original.
  const auto pages = content().children();
  for (const auto& page : pages) page->detach();
  for (const auto& page : pages) addPage(page);
}

void PageView::scrolled() {
  int index = 0;
  for (const auto& place : content().children()) {
    const double start = startOf(index++);
    place->setSize(size());
    place->setPosition(isVertical() ? Vec2{0, -start} : Vec2{start, 0});
    // With pages 300 wide, an offset of 150 shows pages 0 and 1, and an offset of 300 shows page 1
    // alone.
    place->setVisible(std::abs(start - scroller().offset()) < lengthOf(size()));
  }
}

void PageView::handleDrag(const Touch& touch) {
  const bool lifted = touch.phase == TouchPhase::kEnded;
  // Chosen before the base class lets go of the scroller, whose `release` may set the velocity to
  // 0.
  const int chosen = lifted && !isLocked() ? pageAfterSwipe(touch) : current_;
  ScrollingWidget::handleDrag(touch);
  if (scroller().held()) return;
  if (chosen == current_) return slideTo(current_);
  turnTo(chosen);
}

Node& PageView::addPlace() {
  Node& place = content().add<Node>();
  place.setClipping(true);
  refresh();
  return place;
}

int PageView::pageAfterSwipe(const Touch& touch) const {
  const double speed = scroller().velocity();
  const double distance = dragDistance(touch.start, touch.point);
  const bool flicked = std::abs(speed) > kFlickSpeed;
  // A flick counts only if it goes the way of the whole drag, so flicking back cancels the turn.
  // In a view 400 wide a slow drag must cover more than 100.
  const bool turns = flicked ? speed * distance > 0 : std::abs(distance) > lengthOf(size()) * kTurnShare;
  if (!turns) return current_;
  return std::max(0, std::min(current_ + (distance > 0 ? 1 : -1), pageCount() - 1));
}

void PageView::slideTo(int index) {
  current_ = index;
  scroller().moveTo(startOf(index), kTurnSeconds);
}

}  // namespace tripod
