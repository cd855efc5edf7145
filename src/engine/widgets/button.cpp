/*
 * Draws a normal or a disabled picture and keeps its captions as children, looked up by name at
 * each use. No pointer to them is stored, so a copied button holds none into the original. A new
 * picture, size or caption leads to `placeCaptions`, which sets their position and the label's
 * width limit.
 */
#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/layout_properties.h"
#include "engine/stage.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/label.h"

namespace tripod {
namespace {

constexpr std::string_view kCaption = "caption";
constexpr std::string_view kCaptionImage = "caption_image";
constexpr double kCaptionShareOfWidth = 0.86;

}  // namespace

Button::Button(Stage& stage, std::string_view picture) : Widget(stage) {
  setAnchor({0.5, 0.5});
  setTouchable(true);
  // Qualified, since a virtual call in a constructor runs this class's version anyway and not that
  // of a derived class.
  Button::setImage(picture);
}

void Button::setImage(std::string_view picture) {
  normal_ = {stage().pictures(), picture};
  setNaturalSize(normal_.size());
  placeCaptions();
}

void Button::setDisabledImage(std::string_view picture) {
  disabled_ = {stage().pictures(), picture};
  // Grey stands in for a missing disabled picture, so a picture that arrives while the button is
  // disabled takes the grey away.
  if (!isEnabled()) setGrey(!disabled_);
}

void Button::setEnabled(bool enabled) {
  // This has to come before the base call, because the comparison needs the old state.
  if (enabled != isEnabled()) setGrey(!enabled && !disabled_);
  Widget::setEnabled(enabled);
}

Label& Button::caption() {
  if (auto* existing = dynamic_cast<Label*>(ownChild(kCaption))) return *existing;
  auto& label = add<Label>();
  label.setName(kCaption);
  label.setStyle(captionStyle_);
  placeCaptions();
  return label;
}

std::string Button::text() const {
  const auto* label = dynamic_cast<const Label*>(ownChild(kCaption));
  // A caption hidden behind a caption image counts as no text.
  return label && label->isVisible() ? label->text() : "";
}

void Button::setText(std::string_view text) {
  caption().setText(text);
  caption().setVisible(true);
  if (Node* picture = ownChild(kCaptionImage)) picture->setVisible(false);
}

void Button::setTextColor(Color color) {
  caption().setTextColor(color);
}

void Button::setCaptionImage(std::string_view picture) {
  auto* view = dynamic_cast<ImageView*>(ownChild(kCaptionImage));
  if (!view) view = &add<ImageView>();
  view->setName(kCaptionImage);
  view->setImage(picture);
  view->setVisible(true);
  if (Node* label = ownChild(kCaption)) label->setVisible(false);
  placeCaptions();
}

void Button::setSize(Size size) {
  Widget::setSize(size);
  placeCaptions();
}

void Button::readLayout(LayoutProperties& properties) {
  Widget::readLayout(properties);
  if (const auto picture = properties.text("image")) setImage(*picture);
  if (const auto picture = properties.text("disabled_image")) setDisabledImage(*picture);
  if (const auto zoom = properties.number("pressed_zoom")) setPressedZoom(*zoom);
  // Style and offset are read before the text, because the label takes its style when `setText`
  // first makes it.
  readTextStyle(properties, captionStyle_);
  captionOffset_ = properties.point("caption_offset").value_or(captionOffset_);
  if (const auto text = properties.text("text")) setText(*text);
  if (const auto picture = properties.text("caption_image")) setCaptionImage(*picture);
}

void Button::draw(Canvas& canvas) const {
  canvas.picture(shownPicture(), {{}, size()});
}

void Button::pressedChanged() {
  // Release sets the zoom to 1, not to what it was before the press.
  setZoom(isPressed() ? pressedZoom_ : 1);
}

const NamedPicture& Button::shownPicture() const {
  return !isEnabled() && disabled_ ? disabled_ : normal_;
}

Node* Button::ownChild(std::string_view name) const {
  const auto child = std::ranges::find(children(), name, &Node::name);
  return child == children().end() ? nullptr : child->get();
}

void Button::placeCaptions() {
  const Vec2 place = size().center() + captionOffset_;
  if (Node* picture = ownChild(kCaptionImage)) picture->setPosition(place);
  if (auto* label = dynamic_cast<Label*>(ownChild(kCaption))) {
    label->setPosition(place);
    // A caption that stands beside or under the picture has all the room it needs.
    const bool onPicture = Rect({}, size()).contains(place);
    // A limit of 0 means none. On a 200 by 80 button without an offset the caption sits at (100,
    // 40) and may be 172 wide; an offset of (0, -60) puts it at (100, -20), outside the picture,
    // and lifts the limit.
    label->setMaxWidth(onPicture ? size().width * kCaptionShareOfWidth : 0);
  }
}

}  // namespace tripod
