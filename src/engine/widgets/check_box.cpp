#include "engine/widgets/check_box.h"

#include "engine/canvas.h"
#include "engine/layout_properties.h"
#include "engine/stage.h"

namespace tripod {

CheckBox::CheckBox(Stage& stage, std::string_view picture, std::string_view mark) : Button(stage, picture) {
  setMark(mark);
}

void CheckBox::setSelectedImage(std::string_view picture) {
  selectedPicture_ = {stage().pictures(), picture};
}

void CheckBox::setMark(std::string_view picture) {
  mark_ = {stage().pictures(), picture};
}

void CheckBox::readLayout(LayoutProperties& properties) {
  Button::readLayout(properties);
  if (const auto picture = properties.text("selected_image")) setSelectedImage(*picture);
  if (const auto picture = properties.text("mark")) setMark(*picture);
  if (const auto selected = properties.flag("selected")) setSelected(*selected);
}

void CheckBox::draw(Canvas& canvas) const {
  Button::draw(canvas);
  if (selected_) canvas.picture(mark_, {size().center() - mark_.size().center(), mark_.size()});
}

void CheckBox::handleTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::kEnded) return;
  selected_ = !selected_;
  changeHandler_(selected_);
}

const NamedPicture& CheckBox::shownPicture() const {
  return selected_ && selectedPicture_ ? selectedPicture_ : Button::shownPicture();
}

}  // namespace tripod
