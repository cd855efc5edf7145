#include "engine/sdl/sdl_texture.h"

#include <utility>

namespace tripod {
namespace {

bool isOpaque(const Bitmap& bitmap) {
  for (const Color& pixel : bitmap.pixels) {
    if (pixel.a != 255) return false;
  }
  return true;
}

/// Reorders the bitmap's own pixels to the format that renderers work in, which spares SDL a converted copy. Every
/// texture has 32 bits a pixel: a game that asks for 16-bit textures with alpha gets this deeper format, so there is
/// nothing to ask for.
SDL_Texture* createTexture(SDL_Renderer* renderer, Bitmap& bitmap) {
  for (Color& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (texture != nullptr) SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  return texture;
}

}  // namespace

SdlTexture::SdlTexture(Size size, bool sharp, std::function<Bitmap(double)> paint)
    : size_(size), sharp_(sharp), paint_(std::move(paint)) {}

const SdlTexture::Upload& SdlTexture::upload(const std::shared_ptr<SDL_Renderer>& renderer, double displayScale) const {
  const double scale = sharp_ ? displayScale : 1;
  if (scale == paintedScale_) return upload_;
  paintedScale_ = scale;
  upload_ = {};

  Bitmap bitmap = paint_(scale);
  if (!sharp_) paint_ = nullptr;
  if (bitmap.empty()) return upload_;
  SDL_Texture* texture = createTexture(renderer.get(), bitmap);
  if (texture == nullptr) return upload_;

  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The deleter holds the renderer, which has to outlive its textures.
  upload_ = {.texture = {texture, [renderer](SDL_Texture* done) { SDL_DestroyTexture(done); }},
             .pixels = {bitmap.width, bitmap.height},
             .opaque = isOpaque(bitmap)};
  return upload_;
}

}  // namespace tripod
