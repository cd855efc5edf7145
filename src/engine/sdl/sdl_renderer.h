#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend.h"
#include "engine/sdl/quad_painter.h"

namespace tripod {

/// Draws frames centred and in proportion, either in a window or, only when captured, in memory. In a window it paints
/// only what has changed: SDL's software renderer keeps the window's pixels and shows the changed rectangles, and any
/// other keeps the picture in a texture, which it shows whole.
class SdlRenderer final : public Renderer {
 public:
  /// Draws in memory at the design size.
  SdlRenderer() = default;
  /// Throws std::runtime_error when the window cannot be drawn in.
  explicit SdlRenderer(const std::shared_ptr<SDL_Window>& window);

  Bitmap decode(std::string_view file) const override;
  TexturePtr makeTexture(Size size, std::function<Bitmap()> paint) override;
  TexturePtr makeSharpTexture(Size size, std::function<Bitmap(double)> paint) override;
  /// Only where there is a window: in memory nothing is drawn before a capture.
  void prepare(const TexturePtr& texture) override;
  void show(DrawList frame) override;
  Bitmap capture() override;
  bool saveScreenshot(const std::filesystem::path& file) override;

  /// Draws the last frame again, whole, for a window that was uncovered or resized.
  void refresh();
  /// Paints every changed frame whole, as a benchmark of whole frames needs.
  void paintWholeFrames(bool whole) { wholeFrames_ = whole; }
  /// How many frames have differed from the one before.
  std::int64_t framesDrawn() const { return framesDrawn_; }
  /// The bytes of the pictures kept turned or stretched, which stay below `PreparedPictures::kMostBytes`.
  std::size_t preparedBytes() const { return prepared_.bytes(); }

  /// The frame last shown and what draws it, for comparing with bare SDL. Its quads are those painted, which may lag
  /// behind a turn too small to see.
  const DrawList& frame() const { return frame_; }
  const std::shared_ptr<SDL_Renderer>& sdl() const { return renderer_; }

 private:
  void paint(const std::vector<SDL_Rect>& areas);
  void present(const std::vector<SDL_Rect>& areas);
  /// False when the pixels painted before are not kept, so that only a whole frame can be painted.
  bool keepsPixels();
  Size outputSize() const;
  SDL_Rect wholeOutput() const;

  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<SDL_Renderer> renderer_;
  bool inWindow_ = false;
  bool software_ = false;
  bool wholeFrames_ = false;
  /// Holds the picture for a renderer that does not keep the window's pixels.
  std::shared_ptr<SDL_Texture> canvas_;
  PreparedPictures prepared_;
  /// The size of the pixels that hold the last frame; empty when they hold none.
  SDL_Rect painted_{};
  DrawList frame_;
  std::int64_t framesDrawn_ = 0;
};

/// From design coordinates to those of an area counted from its top left, with the picture as large as fits.
Transform fitDesignInto(Size area);

}  // namespace tripod
