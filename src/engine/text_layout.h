#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend.h"
#include "engine/line_breaking.h"
#include "engine/texture_cache.h"

namespace tripod {

class AssetLoader;
class Log;

enum class TextAlign { kLeft, kCenter, kRight };

/// How much of the room that a text leaves lies to its left: 0, a half or 1.
double shareOfSlackOnTheLeft(TextAlign align);

struct TextStyle {
  double fontSize = 24;
  Color color = kWhite;
  double outline = 0;  ///< Width in points; 0 for none.
  Color outlineColor = kBlack;
  Vec2 shadow;  ///< Offset in points, y upwards; (0, 0) for none.
  Color shadowColor{0, 0, 0, 160};
  double wrap = 0;                     ///< The width at which lines break; 0 breaks only at "\n".
  TextAlign align = TextAlign::kLeft;  ///< Of the lines against the widest of them.
  double lineSpacing = 0;              ///< Extra points between lines.

  bool operator==(const TextStyle&) const = default;
};

/// A text ready to draw: show all of `texture` in `box`.
struct TextImage {
  TexturePtr texture;  ///< None for an empty text.
  Size size;           ///< As `measure` gives it.
  Rect box;            ///< From the bottom left of `size`; larger by the room for outline and shadow.
};

/// Measures, breaks and draws text in the game's one font. Sizes do not depend on the window; pixels do.
/// Bytes that are not UTF-8 show as replacement characters.
class TextLayout {
 public:
  static constexpr const char* kFontAsset = "fonts/FZCuYuan.ttf";

  TextLayout(Backend& backend, const AssetLoader& assets, Log& log);

  std::vector<TextLine> lines(std::string_view text, const TextStyle& style);
  /// The widest line by the height of all lines. An empty text is 0 wide and one line high.
  Size measure(std::string_view text, const TextStyle& style);
  double advance(char32_t character, const TextStyle& style);
  /// From the top of one line to the top of the next.
  double linePitch(const TextStyle& style);

  /// Cached, and cheap until it is drawn: the pixels are made when first seen.
  TextImage render(std::string_view text, const TextStyle& style);
  /// Lets go of the texts that nothing shows. Also happens by itself as they pile up.
  void purge();

 private:
  const std::shared_ptr<Font>& font();
  Size extent(const std::vector<TextLine>& lines, const TextStyle& style);

  Backend& backend_;
  const AssetLoader& assets_;
  Log& log_;
  std::shared_ptr<Font> font_;
  TextureCache textures_;
};

}  // namespace tripod
