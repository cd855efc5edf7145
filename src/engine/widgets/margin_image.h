#pragma once

#include "engine/canvas.h"
#include "engine/widgets/image_view.h"

namespace tripod {

/// A picture for the margins that a window of other proportions leaves. Everything else is cut off at the edges of the
/// design screen.
class MarginImage final : public ImageView {
 public:
  using ImageView::ImageView;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<MarginImage>(*this); }
  void draw(Canvas& canvas) const override {
    canvas.replaceClip({{}, size()});
    ImageView::draw(canvas);
  }
};

}  // namespace tripod
