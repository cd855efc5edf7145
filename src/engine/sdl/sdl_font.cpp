#include "engine/sdl/sdl_font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/sdl/sdl_surface.h"

namespace tripod {
namespace {

/// Metrics are taken at one large size, so that they hold at every scale.
constexpr double kMeasuringSize = 512;
/// SDL_ttf takes whole point sizes; at a quarter of its usual 72 dots an inch they count quarter pixels.
constexpr int kStepsPerPixel = 4;
constexpr unsigned kDotsPerInch = 72 / kStepsPerPixel;
constexpr std::size_t kMostGlyphs = 6000;

int toSteps(double pixelSize) {
  return std::max(kStepsPerPixel, static_cast<int>(std::lround(pixelSize * kStepsPerPixel)));
}

class SdlFont final : public Font {
 public:
  /// Takes over the font and one count of SDL_ttf's initialisation.
  explicit SdlFont(TTF_Font* font) : font_(font) {
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    select(toSteps(kMeasuringSize), 0);
    ascent_ = TTF_FontAscent(font_) / kMeasuringSize;
    lineHeight_ = TTF_FontHeight(font_) / kMeasuringSize;
  }
  ~SdlFont() override {
    TTF_CloseFont(font_);
    TTF_Quit();
  }
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  double lineHeight() const override { return lineHeight_; }

  double advance(char32_t character) override {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
      select(toSteps(kMeasuringSize), 0);
      int pixels = 0;
      TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &pixels);
      entry->second = pixels / kMeasuringSize;
    }
    return entry->second;
  }

  const Glyph& glyph(char32_t character, double pixelSize, int outline) override {
    if (glyphs_.size() > kMostGlyphs) glyphs_.clear();
    const auto [entry, isNew] = glyphs_.try_emplace({character, toSteps(pixelSize), outline});
    if (isNew) entry->second = rasterise(character, pixelSize, outline);
    return entry->second;
  }

 private:
  void select(int steps, int outline) {
    if (steps == steps_ && outline == outline_) return;
    steps_ = steps;
    outline_ = outline;
    TTF_SetFontOutline(font_, outline);
    TTF_SetFontSizeDPI(font_, steps, kDotsPerInch, kDotsPerInch);
  }

  /// SDL_ttf shifts a glyph that reaches left of the pen or above the line. An outline pads it all round, and is
  /// counted twice into the upward metrics.
  Glyph rasterise(char32_t character, double pixelSize, int outline) {
    select(toSteps(pixelSize), outline);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font_, character, &left, nullptr, nullptr, &top, nullptr);
    const int baseline = std::max(TTF_FontAscent(font_), top) - 2 * outline;
    return {.shape = toBitmap(ownSurface(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}))),
            .left = std::min(left, 0) - outline,
            .top = static_cast<int>(std::lround(ascent_ * pixelSize)) - baseline - outline};
  }

  TTF_Font* font_;
  int steps_ = 0;
  int outline_ = 0;
  double ascent_ = 0;
  double lineHeight_ = 0;
  std::unordered_map<char32_t, double> advances_;
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

}  // namespace

std::shared_ptr<Font> openSdlFont(const std::filesystem::path& file) {
  if (TTF_Init() != 0) return nullptr;
  if (TTF_Font* font = TTF_OpenFont(file.c_str(), 1)) return std::make_shared<SdlFont>(font);
  TTF_Quit();
  return nullptr;
}

}  // namespace tripod
