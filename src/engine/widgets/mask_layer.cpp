/*
 * Fills the whole screen with one colour, or, once a hole is set, draws the inverted stencil at
 * the hole and fills the four strips around it.
 */
#include "engine/widgets/mask_layer.h"

#include "engine/canvas.h"
#include "engine/stage.h"

namespace tripod {

MaskLayer::MaskLayer(Stage& stage, Color color, std::string_view stencil)
    : Widget(stage), color_(color), mask_(stage.pictures().invertedMask(std::string(stencil))) {
  setSize(kDesignSize);
}

void MaskLayer::setHole(std::optional<Vec2> center, double scale) {
  hole_ = center;
  holeScale_ = scale;
}

void MaskLayer::draw(Canvas& canvas) const {
  const Size whole = size();
  if (!hole_) return canvas.fill({{}, whole}, color_);

  const Size holeSize = mask_.size() * holeScale_;
  const Rect hole{*hole_ - holeSize.center(), holeSize};
  canvas.picture(mask_, hole, color_);
  // Below and above, the strips run the full width; left and right they are only as high as the
  // hole. No two overlap, so a translucent colour is not laid on twice.
  canvas.fill({0, 0, whole.width, hole.y}, color_);
  canvas.fill({0, hole.top(), whole.width, whole.height - hole.top()}, color_);
  canvas.fill({0, hole.y, hole.x, hole.height}, color_);
  canvas.fill({hole.right(), hole.y, whole.width - hole.right(), hole.height}, color_);
}

}  // namespace tripod
