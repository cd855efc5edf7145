/*
 * Keeps the scrolled area at least as large as the view and refreshes the scroll range whenever
 * either size changes.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/layout_properties.h"

namespace tripod {

Size ScrollView::innerSize() const {
  return {std::max(innerSize_.width, size().width), std::max(innerSize_.height, size().height)};
}

void ScrollView::setInnerSize(Size size) {
  // Stored as asked for, not as enlarged: a width of 300 counts as 400 in a view that wide, and as
  // 300 again once the view shrinks to 200.
  innerSize_ = size;
  content().setSize(innerSize());
  refresh();
}

void ScrollView::setSize(Size size) {
  FreeScrollingWidget::setSize(size);
  setInnerSize(innerSize_);
}

void ScrollView::readLayout(LayoutProperties& properties) {
  FreeScrollingWidget::readLayout(properties);
  setInnerSize(properties.size("inner_size").value_or(innerSize_));
}

}  // namespace tripod
