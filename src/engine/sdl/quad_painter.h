#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend.h"

namespace tripod {

/// Turns the quads of one frame into SDL calls, choosing the cheapest that draws each correctly.
class QuadPainter {
 public:
  QuadPainter(std::shared_ptr<SDL_Renderer> renderer, const Transform& designToPixels);

  void paint(const Quad& quad);

 private:
  bool clipTo(const Quad& quad);
  void fill(const Quad& quad, const Transform& toPixels);
  void copy(const Quad& quad, const Transform& toPixels);
  void copyTurned(SDL_Texture* texture, const SDL_Rect& source, const Rect& box, const Transform& toPixels);
  void paintTriangles(SDL_Texture* texture, const Rect& unitSource, const Quad& quad, const Transform& toPixels);

  std::shared_ptr<SDL_Renderer> renderer_;
  Transform designToPixels_;
  SDL_Rect viewport_{};
  SDL_Rect clip_{};
};

/// The box with its edges on the nearest whole pixels, so that neighbours meet without a seam.
SDL_Rect snapToPixels(const Rect& box);
/// Rounding must not stretch text by a pixel, which would blur it.
void matchPixels(SDL_Rect& target, const SDL_Rect& source);

}  // namespace tripod
