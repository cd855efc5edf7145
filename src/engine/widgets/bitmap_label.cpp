/*
 * Turns each character into its rectangle on the font's sheet and draws the rectangles side by
 * side. The setters end in `arrange`, which rebuilds the list and the widget's size together, so
 * drawing only walks the finished list.
 */
#include "engine/widgets/bitmap_label.h"

#include "base/text.h"
#include "engine/bitmap_font.h"
#include "engine/canvas.h"
#include "engine/layout_properties.h"
#include "engine/stage.h"

namespace tripod {

BitmapLabel::BitmapLabel(Stage& stage, std::string_view font, std::string_view text) : Widget(stage), text_(text) {
  setAnchor({0.5, 0.5});
  if (!font.empty()) setFont(font);
}

void BitmapLabel::setFont(std::string_view font) {
  font_ = stage().bitmapFonts().get(font);
  arrange();
}

void BitmapLabel::setText(std::string_view text) {
  text_ = text;
  arrange();
}

void BitmapLabel::setSpacing(double spacing) {
  spacing_ = spacing;
  arrange();
}

void BitmapLabel::readLayout(LayoutProperties& properties) {
  Widget::readLayout(properties);
  if (const auto text = properties.text("text")) setText(*text);
  if (const auto spacing = properties.number("spacing")) setSpacing(*spacing);
  if (const auto font = properties.text("font")) setFont(*font);
}

void BitmapLabel::arrange() {
  // Until there is a font, text and spacing are merely stored; `setFont` then lays them out.
  if (!font_) return;
  glyphs_.clear();
  double width = 0;
  for (const char32_t character : decodeUtf8(text_)) {
    const auto glyph = font_->glyphs.find(character);
    if (glyph == font_->glyphs.end()) continue;
    // Spacing goes between glyphs only: widths 10, 12 and 8 with spacing 2 make 34. A character
    // that was left out adds none.
    width += glyph->second.width + (glyphs_.empty() ? 0 : spacing_);
    glyphs_.push_back(glyph->second);
  }
  setSize({width, font_->height});
}

void BitmapLabel::draw(Canvas& canvas) const {
  double x = 0;
  for (const Rect& glyph : glyphs_) {
    canvas.quad(font_->sheet.texture, glyph, {{x, (size().height - glyph.height) / 2}, glyph.size()});
    x += glyph.width + spacing_;
  }
}

}  // namespace tripod
