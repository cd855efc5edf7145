#include "engine/text_layout.h"

#include <algorithm>
#include <cmath>

#include "base/asset_loader.h"
#include "base/log.h"
#include "base/text.h"

namespace tripod {
namespace {

constexpr std::size_t kMostUnusedTexts = 512;
/// Strokes may reach a little past a character's own cell.
constexpr double kOverhang = 2;
/// The longest side that graphics cards can be relied on to take; a longer text is painted coarser.
constexpr double kMostPixels = 8192;

/// Keeps the screens laid out when the font is missing.
class BlankFont final : public Font {
 public:
  // In shares of the font size, like any advance from a `Font`: at size 24 an ASCII character
  // takes 12 points, others 24.
  double advance(char32_t character) override { return character < 0x80 ? 0.5 : 1; }
  double lineHeight() const override { return 1.2; }
  const Glyph& glyph(char32_t, double, int) override { return nothing_; }

 private:
  Glyph nothing_;
};

bool isControl(char32_t character) {
  return character < U' ';
}

// A tab is a fixed two font sizes wide, 48 points at size 24, wherever it stands in the line.
// Other control characters take no room and the font is not asked about them.
double advanceOf(Font& font, char32_t character, const TextStyle& style) {
  if (character == U'\t') return 2 * style.fontSize;
  return isControl(character) ? 0 : font.advance(character) * style.fontSize;
}

// Colours are stored without their alpha multiplied in, so the mix is weighted by both alphas and
// divided by their sum. White at alpha 128 over opaque black keeps 127 of the black, giving total
// 255 and grey 128. Over a clear pixel the new colour is taken unchanged.
void blendOver(Color& under, Color over) {
  const int kept = under.a * (255 - over.a) / 255;
  const int total = over.a + kept;
  if (total == 0) return;
  const auto mix = [&](int top, int bottom) {
    return static_cast<std::uint8_t>((top * over.a + bottom * kept) / total);
  };
  under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), static_cast<std::uint8_t>(total)};
}

void stamp(Bitmap& canvas, const Glyph& glyph, Vec2 pen, Color color) {
  const int left = static_cast<int>(std::lround(pen.x)) + glyph.left;
  const int top = static_cast<int>(std::lround(pen.y)) + glyph.top;
  const int lastX = std::min(glyph.shape.width, canvas.width - left);
  const int lastY = std::min(glyph.shape.height, canvas.height - top);
  // The bounds clip the glyph to the canvas. With `left` at -3 and a glyph 10 wide, x runs from 3
  // to 9, so `left + x` starts at 0.
  for (int y = std::max(0, -top); y < lastY; ++y) {
    for (int x = std::max(0, -left); x < lastX; ++x) {
      const int coverage = glyph.shape.at(x, y).a * color.a / 255;
      if (coverage > 0) blendOver(canvas.at(left + x, top + y), color.withAlpha(static_cast<std::uint8_t>(coverage)));
    }
  }
}

/// Everything needed to paint one text at any scale.
struct TextPainter {
  // Owned by value, because painting may happen long after `render` has returned.
  std::shared_ptr<Font> font;
  std::vector<TextLine> lines;
  TextStyle style;
  double pitch = 0;
  Size size;
  Rect box;

  Bitmap operator()(double displayScale) const {
    // A box 5000 points long on a display of scale 2 is painted at 8192 / 5000, about 1.64.
    const double scale = std::min(displayScale, kMostPixels / std::max(box.width, box.height));
    // Clear pixels carry the edge's colour, or smoothing would darken the edge.
    Bitmap canvas(static_cast<int>(std::lround(box.width * scale)), static_cast<int>(std::lround(box.height * scale)),
                  (style.outline > 0 ? style.outlineColor : style.color).withAlpha(0));
    // A thin outline still gets one pixel: 0.3 points at scale 1 would otherwise round to none.
    const int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * scale))) : 0;
    // Painted from back to front. The shadow is given the outline's width too, so it matches the
    // outlined shape.
    if (style.shadow != Vec2{}) paintPass(canvas, scale, style.shadow, outline, style.shadowColor);
    if (outline > 0) paintPass(canvas, scale, {}, outline, style.outlineColor);
    paintPass(canvas, scale, {}, 0, style.color);
    return canvas;
  }

  void paintPass(Bitmap& canvas, double scale, Vec2 offset, int outline, Color color) const {
    // The canvas runs downwards while offsets run upwards, hence the minus. With a margin of 5 and
    // a shadow of (2, -2) the pen starts at (7, 7), two pixels right of and below the text's own
    // (5, 5) at scale 1.
    Vec2 pen{0, -box.y - offset.y};
    for (const TextLine& line : lines) {
      pen.x = offset.x - box.x + (size.width - line.width) * shareOfSlackOnTheLeft(style.align);
      for (const char32_t character : line.characters) {
        if (!isControl(character)) {
          stamp(canvas, font->glyph(character, style.fontSize * scale, outline), pen * scale, color);
        }
        // Advances in points; `stamp` rounds the scaled pen for each glyph, so rounding errors do
        // not add up along a line.
        pen.x += advanceOf(*font, character, style);
      }
      pen.y += pitch;
    }
  }
};

// Holds all fields of `TextStyle`; a new field that alters the pixels must be added, or differing
// texts would share a texture. The text comes last, so spaces in it cannot be confused with the
// separators.
std::string cacheKey(std::string_view text, const TextStyle& style) {
  const auto packed = [](Color color) { return std::uint32_t{color.r} << 24 | color.g << 16 | color.b << 8 | color.a; };
  return fmt::format("{} {} {} {} {} {} {} {} {} {} {}", style.fontSize, packed(style.color), style.outline,
                     packed(style.outlineColor), style.shadow.x, style.shadow.y, packed(style.shadowColor), style.wrap,
                     static_cast<int>(style.align), style.lineSpacing, text);
}

}  // namespace

double shareOfSlackOnTheLeft(TextAlign align) {
  if (align == TextAlign::kCenter) return 0.5;
  return align == TextAlign::kRight ? 1 : 0;
}

TextLayout::TextLayout(Backend& backend, const AssetLoader& assets, Log& log)
    : backend_(backend), assets_(assets), log_(log) {}

std::vector<TextLine> TextLayout::lines(std::string_view text, const TextStyle& style) {
  return breakLines(decodeUtf8(text), style.wrap, [&](char32_t character) { return advance(character, style); });
}

Size TextLayout::measure(std::string_view text, const TextStyle& style) {
  return extent(lines(text, style), style);
}

double TextLayout::advance(char32_t character, const TextStyle& style) {
  return advanceOf(*font(), character, style);
}

double TextLayout::linePitch(const TextStyle& style) {
  // The font's part is rounded up before the spacing is added: a height of 1.2 at size 24 gives
  // 28.8, so 29.
  return std::ceil(font()->lineHeight() * style.fontSize) + style.lineSpacing;
}

TextImage TextLayout::render(std::string_view text, const TextStyle& style) {
  std::vector<TextLine> broken = lines(text, style);
  const Size size = extent(broken, style);
  if (size.empty()) return {.size = size};
  // Outline 2 and shadow (3, -4) give 2 + 2 + 5 = 9 points of room on each side.
  const double margin = std::ceil(kOverhang + style.outline + style.shadow.length());
  const Rect box{-margin, -margin, size.width + 2 * margin, size.height + 2 * margin};

  const std::string key = cacheKey(text, style);
  TexturePtr texture = textures_.find(key);
  if (!texture) {
    // Counts texts asked for since the last purge, shown ones included. Purging before the new
    // texture is made leaves that one untouched.
    if (textures_.kept() >= kMostUnusedTexts) purge();
    texture = backend_.renderer().makeSharpTexture(
        box.size(), TextPainter{font(), std::move(broken), style, linePitch(style), size, box});
    textures_.insert(key, texture);
  }
  return {texture, size, box};
}

void TextLayout::purge() {
  textures_.purge();
}

const std::shared_ptr<Font>& TextLayout::font() {
  if (font_) return font_;
  if (const auto file = assets_.locate(kFontAsset)) font_ = backend_.openFont(*file);
  // Covers both a file that was not found and one that yielded no font. Storing the substitute
  // means the report is made once, not at each call.
  if (!font_) {
    log_.report(std::string("missing font: ") + kFontAsset);
    font_ = std::make_shared<BlankFont>();
  }
  return font_;
}

Size TextLayout::extent(const std::vector<TextLine>& lines, const TextStyle& style) {
  double width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  // Spacing lies between lines, so the last one's is taken off: three lines at pitch 33 with
  // spacing 4 are 95 high.
  return {std::ceil(width), static_cast<double>(lines.size()) * linePitch(style) - style.lineSpacing};
}

}  // namespace tripod
