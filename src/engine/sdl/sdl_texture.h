#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/backend.h"

namespace tripod {

/// A texture that is painted and uploaded when it is first drawn.
class SdlTexture final : public Texture {
 public:
  struct Upload {
    std::shared_ptr<SDL_Texture> texture;  ///< Null when there is nothing to draw.
    Size pixels;
    bool opaque = false;
  };

  SdlTexture(Size size, bool sharp, std::function<Bitmap(double)> paint);

  Size size() const override { return size_; }
  /// Whether its pixels are made to match the display's one for one.
  bool sharp() const { return sharp_; }
  const Upload& upload(const std::shared_ptr<SDL_Renderer>& renderer, double displayScale) const;

 private:
  Size size_;
  bool sharp_;
  mutable std::function<Bitmap(double)> paint_;
  mutable double paintedScale_ = 0;
  mutable Upload upload_;
};

}  // namespace tripod
