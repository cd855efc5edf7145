#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bitmap.h"
#include "engine/geometry.h"

namespace tripod {

/// Pixels that a renderer can draw. They never change: a changed picture is a new texture.
class Texture {
 public:
  virtual ~Texture() = default;
  /// In design points.
  virtual Size size() const = 0;
};
using TexturePtr = std::shared_ptr<const Texture>;

enum class Blend { kNormal, kAdditive };

/// One rectangle of a frame.
struct Quad {
  TexturePtr texture;   ///< None fills the box with `color`.
  Rect source;          ///< The part of the texture, counted from its top left.
  Rect box;             ///< Where that part is stretched to, before `transform`.
  Transform transform;  ///< To design coordinates.
  Color color;          ///< Tint and opacity.
  Blend blend = Blend::kNormal;
  std::optional<Rect> clip;  ///< In design coordinates.

  bool operator==(const Quad&) const = default;
};

/// A whole frame, from back to front.
using DrawList = std::vector<Quad>;

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// The pixels of a picture file; empty when it is not one. Pictures' decoder calls it from a thread of its own.
  virtual Bitmap decode(std::string_view file) const = 0;

  /// A texture of one pixel a point. `paint` runs when it is first drawn, so what is never seen costs nothing.
  virtual TexturePtr makeTexture(Size size, std::function<Bitmap()> paint) = 0;
  /// A texture that is painted at the display's pixels per point, and again when that changes.
  virtual TexturePtr makeSharpTexture(Size size, std::function<Bitmap(double scale)> paint) = 0;

  /// Paints and uploads the texture now rather than when it is first drawn, for a moment when time is to spare.
  virtual void prepare(const TexturePtr& texture) = 0;

  /// Makes `frame` what the screen shows. Only what looks different from the last is painted again.
  virtual void show(DrawList frame) = 0;
  /// The pixels of the frame last shown.
  virtual Bitmap capture() = 0;
  /// Writes the frame last shown as a PNG; false when that fails.
  virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
};

/// The shape of one character as alpha, and where its top left lies from the pen at the top of the line.
struct Glyph {
  Bitmap shape;
  int left = 0;
  int top = 0;
};

class Font {
 public:
  virtual ~Font() = default;
  /// How far the pen moves, as a share of the font size.
  virtual double advance(char32_t character) = 0;
  /// As a share of the font size.
  virtual double lineHeight() const = 0;
  /// With an `outline`, the rim of that many pixels around the character. Valid until the next call.
  virtual const Glyph& glyph(char32_t character, double pixelSize, int outline) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// False when the file cannot be played.
  virtual bool playMusic(const std::filesystem::path& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  /// False when the file cannot be played.
  virtual bool playEffect(const std::filesystem::path& file) = 0;
  virtual void stopEffects() = 0;
};

/// The system's input method and clipboard.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  /// Starts delivering text; the input method shows its candidates beside `field` (design coordinates).
  virtual void beginTextInput(const Rect& field) = 0;
  virtual void endTextInput() = 0;
  virtual std::string clipboard() const = 0;
};

/// All that the engine needs of the machine. The implementations are in engine/sdl/.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual Renderer& renderer() = 0;
  virtual AudioDevice& audio() = 0;
  virtual Keyboard& keyboard() = 0;
  /// Null when the file is not a font.
  virtual std::shared_ptr<Font> openFont(const std::filesystem::path& file) = 0;
  /// What an earlier screen held has just been let go of.
  virtual void letGoOfAScreen() {}
};

}  // namespace tripod
