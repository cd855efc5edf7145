#pragma once

#include <optional>

#include "engine/pictures.h"
#include "engine/widgets/widget.h"

namespace tripod {

/// A colour over the whole screen with a hole in the shape of a picture.
class MaskLayer : public Widget {
 public:
  MaskLayer(Stage& stage, Color color, std::string_view stencil);

  /// Where the centre of the hole lies; there is none at first.
  std::optional<Vec2> hole() const { return hole_; }
  void setHole(std::optional<Vec2> center, double scale = 1);

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<MaskLayer>(*this); }
  void draw(Canvas& canvas) const override;

 private:
  Color color_;
  Picture mask_;
  std::optional<Vec2> hole_;
  double holeScale_ = 1;
};

}  // namespace tripod
