#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/backend.h"

namespace tripod {

/// A texture that is painted and uploaded when it is first drawn.
class SdlTexture final : public Texture {
 public:
  struct Upload {
    std::shared_ptr<SDL_Texture> texture;  ///< Null when there is nothing to draw.
    Size pixels;
    bool opaque = false;
    /// For a large picture, the parts in which it has any ink, counted in points from its top left; empty when it
    /// may have ink anywhere. A quad that moves changes only the pixels that these cover.
    std::vector<Rect> inked;
    /// For each square of `kSolidCell` pixels, row by row, whether all of it is opaque.
    std::vector<bool> solid;
    int solidColumns = 0;
  };
  static constexpr int kSolidCell = 16;

  SdlTexture(Size size, bool sharp, std::function<Bitmap(double)> paint);

  Size size() const override { return size_; }
  /// Whether its pixels are made to match the display's one for one.
  bool sharp() const { return sharp_; }
  const Upload& upload(const std::shared_ptr<SDL_Renderer>& renderer, double displayScale) const;
  /// Whether every pixel of that part, counted in points from the top left, is opaque; false before it is drawn.
  bool isSolid(const Rect& source) const;
  /// Null before the texture is first drawn.
  const Upload* uploaded() const { return paintedScale_ == 0 ? nullptr : &upload_; }

 private:
  Size size_;
  bool sharp_;
  mutable std::function<Bitmap(double)> paint_;
  mutable double paintedScale_ = 0;
  mutable Upload upload_;
  /// A quad asks about the same part frame after frame.
  mutable Rect lastSolidQuery_;
  mutable bool lastSolid_ = false;
};

}  // namespace tripod
