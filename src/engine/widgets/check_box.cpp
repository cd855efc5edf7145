/*
 * Flips a flag when a touch ends, and lets that flag choose the picture that the inherited drawing
 * asks for through `shownPicture`.
 */
#include "engine/widgets/check_box.h"

#include "engine/layout_properties.h"
#include "engine/stage.h"

namespace tripod {

void CheckBox::setSelectedImage(std::string_view picture) {
  selectedPicture_ = {stage().pictures(), picture};
}

void CheckBox::readLayout(LayoutProperties& properties) {
  Button::readLayout(properties);
  if (const auto picture = properties.text("selected_image")) setSelectedImage(*picture);
  if (const auto selected = properties.flag("selected")) setSelected(*selected);
}

void CheckBox::handleTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::kEnded) return;
  // Flipped before the call, so that `isSelected` already agrees with the argument inside the
  // handler.
  selected_ = !selected_;
  changeHandler_(selected_);
}

const NamedPicture& CheckBox::shownPicture() const {
  // While on, the selected picture wins even over the disabled one.
  return selected_ && selectedPicture_ ? selectedPicture_ : Button::shownPicture();
}

}  // namespace tripod
