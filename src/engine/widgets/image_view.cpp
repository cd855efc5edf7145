/*
 * Hands the picture's natural size to the base widget whenever the picture changes, and on drawing
 * either fills the widget or fits the picture into it.
 */
#include "engine/widgets/image_view.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/layout_properties.h"
#include "engine/stage.h"

namespace tripod {

ImageView::ImageView(Stage& stage, std::string_view picture) : Widget(stage) {
  setAnchor({0.5, 0.5});
  ImageView::setImage(picture);
}

void ImageView::setImage(std::string_view picture) {
  picture_ = {stage().pictures(), picture};
  setNaturalSize(picture_.size());
}

void ImageView::readLayout(LayoutProperties& properties) {
  Widget::readLayout(properties);
  if (const auto picture = properties.text("image")) setImage(*picture);
  if (const auto keep = properties.flag("keep_aspect")) setKeepAspect(*keep);
}

void ImageView::draw(Canvas& canvas) const {
  const Size natural = picture_.size();
  // Without a size there is nothing to show, and the ratios below would divide by zero.
  if (natural.empty()) return;
  // The smaller ratio fits both ways: 100 by 50 within 200 by 200 is drawn 200 by 100.
  const Size shown =
      keepAspect_ ? natural * std::min(size().width / natural.width, size().height / natural.height) : size();
  canvas.picture(picture_, {size().center() - shown.center(), shown});
}

}  // namespace tripod
