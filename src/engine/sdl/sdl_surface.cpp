#include "engine/sdl/sdl_surface.h"

namespace tripod {

static_assert(sizeof(Color) == 4, "bitmaps are handed to SDL as RGBA32");

SurfacePtr surfaceOver(Bitmap& bitmap) {
  return ownSurface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                       bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

Bitmap toBitmap(const SurfacePtr& surface) {
  if (!surface) return {};
  const SurfacePtr converted = ownSurface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) return {};
  Bitmap bitmap(converted->w, converted->h);
  SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, converted->pixels, converted->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
  return bitmap;
}

}  // namespace tripod
