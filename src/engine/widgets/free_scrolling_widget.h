#pragma once

#include "engine/widgets/scrolling_widget.h"

namespace tripod {

/// A scrolling widget that coasts and may rest anywhere. Its start is its top, or its left end when it is horizontal.
/// Each move goes there at once, or eases out over `seconds`; none goes past an end.
class FreeScrollingWidget : public ScrollingWidget {
 public:
  /// How far the view is from the start: 0 to `maxOffset()`, and a little beyond while it bounces.
  double offset() const { return scroller().offset(); }
  double maxOffset() const { return scroller().limit(); }

  void scrollTo(double offset, double seconds = 0);
  void scrollToStart(double seconds = 0) { scrollTo(0, seconds); }
  void scrollToEnd(double seconds = 0) { scrollTo(maxOffset(), seconds); }
  /// 0 is the start and 100 the end.
  void scrollToPercent(double percent, double seconds = 0) { scrollTo(maxOffset() * percent / 100, seconds); }

 protected:
  explicit FreeScrollingWidget(Stage& stage) : ScrollingWidget(stage, ScrollDirection::kVertical) {}

  bool catchesTouch(const Touch& touch) override;
  bool handleWheel(double notches) override;
};

}  // namespace tripod
