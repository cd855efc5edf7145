#pragma once

#include "engine/widgets/image_view.h"

namespace tripod {

/// A picture of which only a share shows. It starts full.
class LoadingBar : public ImageView {
 public:
  /// The way in which the bar grows.
  enum class Direction { kRight, kUp };

  using ImageView::ImageView;
  using Node::setPercent;

  double percent() const { return percent_; }
  /// Kept within 0 to 100; the result of 0 / 0 counts as 0.
  void setPercent(double percent);

  void readLayout(LayoutProperties& properties) override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<LoadingBar>(*this); }
  void draw(Canvas& canvas) const override;

 private:
  Rect filledBox() const;

  NamedPicture track_;
  double percent_ = 100;
  Direction direction_ = Direction::kRight;
};

}  // namespace tripod
