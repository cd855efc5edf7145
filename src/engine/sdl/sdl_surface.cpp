/*
 * Lends a bitmap's pixels to SDL as a surface, and converts a surface of another format by
 * blitting it onto such a loan.
 */
#include "engine/sdl/sdl_surface.h"

namespace tripod {

static_assert(sizeof(Color) == 4, "bitmaps are handed to SDL as RGBA32");

SurfacePtr surfaceOver(Bitmap& bitmap) {
  return ownSurface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                       bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

Bitmap toBitmap(const SurfacePtr& surface) {
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  // Copies colour and alpha unchanged, where blending would mix translucent pixels with the
  // bitmap's.
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(surface.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return {};
  return bitmap;
}

}  // namespace tripod
