#pragma once

#include "engine/widgets/free_scrolling_widget.h"

namespace tripod {

/// A window on a larger area. What scrolls goes into `content()`, counted from the bottom left of the inner size.
class ScrollView : public FreeScrollingWidget {
 public:
  explicit ScrollView(Stage& stage) : FreeScrollingWidget(stage) {}

  using ScrollingWidget::content;

  /// Never less than the view's own size.
  Size innerSize() const;
  /// The view keeps its distance from the start.
  void setInnerSize(Size size);
  void setInnerWidth(double width) { setInnerSize({width, innerSize_.height}); }
  void setInnerHeight(double height) { setInnerSize({innerSize_.width, height}); }

  void setSize(Size size) override;
  void readLayout(LayoutProperties& properties) override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<ScrollView>(*this); }
  double contentLength() const override { return lengthOf(innerSize()); }

 private:
  Size innerSize_;
};

}  // namespace tripod
