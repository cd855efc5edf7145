#pragma once

#include <SDL.h>

#include <memory>

#include "engine/bitmap.h"

namespace tripod {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline SurfacePtr ownSurface(SDL_Surface* surface) {
  return {surface, SDL_FreeSurface};
}

/// A surface over the bitmap's own pixels, which must outlive it.
SurfacePtr surfaceOver(Bitmap& bitmap);
/// Empty for a null surface.
Bitmap toBitmap(const SurfacePtr& surface);

}  // namespace tripod
