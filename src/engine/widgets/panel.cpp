/*
 * A box drawn as a colour fill with a stretched background picture over it.
 */
#include "engine/widgets/panel.h"

#include "engine/canvas.h"
#include "engine/layout_properties.h"
#include "engine/stage.h"

namespace tripod {

Panel::Panel(Stage& stage, Size size, Color color) : Widget(stage), color_(color) {
  // Without a size the widget keeps the one it has from its base class.
  if (size != Size{}) setSize(size);
}

void Panel::setImage(std::string_view picture) {
  background_ = {stage().pictures(), picture};
  setNaturalSize(background_.size());
}

void Panel::readLayout(LayoutProperties& properties) {
  Widget::readLayout(properties);
  if (const auto color = properties.color("color")) setColor(*color);
  if (const auto picture = properties.text("image")) setImage(*picture);
}

void Panel::draw(Canvas& canvas) const {
  // The fill comes first, so the colour shows through wherever the picture is transparent.
  canvas.fill({{}, size()}, color_);
  canvas.picture(background_, {{}, size()});
}

}  // namespace tripod
