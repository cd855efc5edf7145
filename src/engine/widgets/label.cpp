/*
 * Measures the text when its layout may have changed, but renders it only when it is drawn.
 * `measure` sets the widget's size and the shrink factor and discards the rendered text; `draw`
 * renders again when there is none or when the canvas has turned grey or back. A new colour
 * discards the rendering without measuring.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas.h"
#include "engine/layout_properties.h"
#include "engine/stage.h"

namespace tripod {
namespace {

// Works on a copy, so the label's own style keeps its hues for when the grey ends.
TextStyle withoutHues(TextStyle style) {
  for (Color* color : {&style.color, &style.outlineColor, &style.shadowColor}) *color = greyed(*color);
  return style;
}

/// How much of the room beside a text lies on its left.
double shareOnLeft(TextAlign align) {
  if (align == TextAlign::kLeft) return 0;
  return align == TextAlign::kCenter ? 0.5 : 1;
}

}  // namespace

// A property that is absent keeps the value already in `style`, so a layout overrides only what it
// names.
void readTextStyle(LayoutProperties& properties, TextStyle& style) {
  style.fontSize = properties.number("font_size").value_or(style.fontSize);
  style.color = properties.color("color").value_or(style.color);
  style.outline = properties.number("outline").value_or(style.outline);
  style.outlineColor = properties.color("outline_color").value_or(style.outlineColor);
  style.shadow = properties.point("shadow").value_or(style.shadow);
  style.shadowColor = properties.color("shadow_color").value_or(style.shadowColor);
  style.wrap = properties.width("wrap").value_or(style.wrap);
  style.align = properties.choice<TextAlign>("align", {"left", "center", "right"}).value_or(style.align);
  style.lineSpacing = properties.number("line_spacing").value_or(style.lineSpacing);
}

Label::Label(Stage& stage, std::string_view text, double fontSize, Color color)
    : Widget(stage), text_(text), style_{.fontSize = fontSize, .color = color} {
  setAnchor({0.5, 0.5});
  measure();
}

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  measure();
}

void Label::setStyle(const TextStyle& style) {
  style_ = style;
  measure();
}

void Label::setTextColor(Color color) {
  style_.color = color;
  rendered_.reset();
}

void Label::setOutline(double width, Color color) {
  style_.outline = width;
  style_.outlineColor = color;
  measure();
}

void Label::setWrap(double width) {
  style_.wrap = width;
  measure();
}

void Label::setMaxWidth(double width) {
  // The new limit is stored in any case, but only a different one measures again, so a button may
  // repeat the call each time it places its caption.
  if (std::exchange(maxWidth_, width) != width) measure();
}

void Label::readLayout(LayoutProperties& properties) {
  // The size is a result of measuring, so one from the layout would be overwritten.
  if (properties.size("size")) throw std::runtime_error("a label takes \"wrap\" or \"max_width\" in place of \"size\"");
  Widget::readLayout(properties);
  readTextStyle(properties, style_);
  text_ = properties.text("text").value_or(text_);
  maxWidth_ = properties.width("max_width").value_or(maxWidth_);
  measure();
}

void Label::measure() {
  Size measured = stage().textLayout().measure(text_, style_);
  // A wrapped label is at least as wide as its wrap width, which leaves a short text room to be
  // aligned in.
  measured.width = std::max(measured.width, style_.wrap);
  // A text of 300 by 40 with a limit of 150 shrinks by 0.5 to 150 by 20. A limit of 0 means none,
  // and a text that fits is never enlarged.
  shrink_ = maxWidth_ > 0 && measured.width > maxWidth_ ? maxWidth_ / measured.width : 1;
  setSize(measured * shrink_);
  rendered_.reset();
}

void Label::draw(Canvas& canvas) const {
  if (!rendered_ || renderedGrey_ != canvas.isGrey()) {
    renderedGrey_ = canvas.isGrey();
    // A smaller font stays sharp where a scaled picture of the text would not.
    TextStyle style = renderedGrey_ ? withoutHues(style_) : style_;
    // The wrap width shrinks with the font, to keep the line breaks close to those measured.
    for (double* length : {&style.fontSize, &style.wrap, &style.lineSpacing}) *length *= shrink_;
    rendered_ = stage().textLayout().render(text_, style);
  }
  // The widget may be wider than the text: 120 within 200 starts at 0, 40 or 80 for left, centre
  // or right.
  canvas.text(*rendered_, {(size().width - rendered_->size.width) * shareOnLeft(style_.align),
                           (size().height - rendered_->size.height) / 2});
}

}  // namespace tripod
