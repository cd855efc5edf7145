#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend.h"

namespace tripod {

/// Draws frames centred and in proportion, either in a window or, only when captured, in memory.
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

  /// Draws the last frame again, for a window that was uncovered or resized.
  void refresh();
  /// How many frames have differed from the one before.
  std::int64_t framesDrawn() const { return framesDrawn_; }

  /// The frame last shown and what draws it, for comparing with bare SDL.
  const DrawList& frame() const { return frame_; }
  const std::shared_ptr<SDL_Renderer>& sdl() const { return renderer_; }

 private:
  void paint();
  Size outputSize() const;

  std::shared_ptr<SDL_Renderer> renderer_;
  bool inWindow_ = false;
  DrawList frame_;
  std::int64_t framesDrawn_ = 0;
};

/// From design coordinates to those of an area counted from its top left, with the picture as large as fits.
Transform fitDesignInto(Size area);

}  // namespace tripod
