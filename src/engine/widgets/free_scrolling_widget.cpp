#include "engine/widgets/free_scrolling_widget.h"

#include <cmath>

namespace tripod {
namespace {

/// A finger put on content faster than this, in points a second, means to stop it and not to tap.
constexpr double kFlightSpeed = 150;
constexpr double kWheelNotch = 110;
constexpr double kWheelSeconds = 0.25;

}  // namespace

void FreeScrollingWidget::scrollTo(double offset, double seconds) {
  scroller().moveTo(std::isnan(offset) ? 0 : offset, seconds);
  placeContent();
}

bool FreeScrollingWidget::catchesTouch(const Touch& touch) {
  return !ScrollingWidget::catchesTouch(touch) && !isLocked() && std::abs(scroller().velocity()) > kFlightSpeed;
}

bool FreeScrollingWidget::handleWheel(double notches) {
  if (isLocked() || maxOffset() == 0) return false;
  scrollTo(scroller().destination() - notches * kWheelNotch, kWheelSeconds);
  return true;
}

}  // namespace tripod
