#pragma once

#include "engine/named_picture.h"
#include "engine/widgets/widget.h"

namespace tripod {

/// A picture, anchored at its centre. It is as large as the picture until it is given a size, over which it then
/// stretches or nine-slices every picture.
class ImageView : public Widget {
 public:
  explicit ImageView(Stage& stage, std::string_view picture = {});

  using Widget::setImage;

  std::string image() const override { return picture_.name(); }
  /// A file ("items/12-1.png") or an atlas frame ("btn_red.png"); empty for none.
  void setImage(std::string_view picture) override;
  /// Within a given size, keeps the picture's proportions instead of stretching it.
  void setKeepAspect(bool keep) { keepAspect_ = keep; }

  void readLayout(LayoutProperties& properties) override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<ImageView>(*this); }
  void draw(Canvas& canvas) const override;

 private:
  NamedPicture picture_;
  bool keepAspect_ = false;
};

}  // namespace tripod
