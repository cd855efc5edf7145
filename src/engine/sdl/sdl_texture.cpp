#include "engine/sdl/sdl_texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tripod {
namespace {

bool isOpaque(const Bitmap& bitmap) {
  for (const Color& pixel : bitmap.pixels) {
    if (pixel.a != 255) return false;
  }
  return true;
}

/// Pictures smaller than this are taken whole.
constexpr int kInkCell = 64;

std::vector<Rect> inkedCells(const Bitmap& bitmap, Size size) {
  if (bitmap.width <= 2 * kInkCell && bitmap.height <= 2 * kInkCell) return {};
  const double across = size.width / bitmap.width;
  const double down = size.height / bitmap.height;
  std::vector<Rect> cells;
  for (int top = 0; top < bitmap.height; top += kInkCell) {
    for (int left = 0; left < bitmap.width; left += kInkCell) {
      const int right = std::min(left + kInkCell, bitmap.width);
      const int bottom = std::min(top + kInkCell, bitmap.height);
      bool inked = false;
      for (int y = top; y < bottom && !inked; ++y) {
        inked = std::any_of(&bitmap.at(left, y), &bitmap.at(left, y) + (right - left),
                            [](const Color& pixel) { return pixel.a != 0; });
      }
      // A pixel to spare on each side, which filtering may carry over.
      if (inked)
        cells.push_back(
            {(left - 1) * across, (top - 1) * down, (right - left + 2) * across, (bottom - top + 2) * down});
    }
  }
  if (cells.empty()) cells.push_back({});
  return cells;
}

std::vector<bool> solidCells(const Bitmap& bitmap, int columns) {
  constexpr int kCell = SdlTexture::kSolidCell;
  const int rows = (bitmap.height + kCell - 1) / kCell;
  std::vector<bool> solid(static_cast<std::size_t>(columns * rows), true);
  // A cell found clear is not looked at again.
  for (int y = 0; y < bitmap.height; ++y) {
    const auto row = static_cast<std::size_t>(y / kCell) * static_cast<std::size_t>(columns);
    for (int column = 0; column < columns; ++column) {
      if (!solid[row + static_cast<std::size_t>(column)]) continue;
      const Color* first = &bitmap.at(column * kCell, y);
      const Color* last = first + std::min(kCell, bitmap.width - column * kCell);
      if (std::any_of(first, last, [](const Color& pixel) { return pixel.a != 255; }))
        solid[row + static_cast<std::size_t>(column)] = false;
    }
  }
  return solid;
}

/// Reorders the bitmap's own pixels to the format that renderers work in, which spares SDL a converted copy. Every
/// texture has 32 bits a pixel: a game that asks for 16-bit textures with alpha gets this deeper format, so there is
/// nothing to ask for.
SDL_Texture* createTexture(SDL_Renderer* renderer, Bitmap& bitmap) {
  // As whole words, which the compiler can do several at a time.
  static_assert(sizeof(Color) == sizeof(std::uint32_t));
  for (Color& pixel : bitmap.pixels) {
    const auto word = std::bit_cast<std::uint32_t>(pixel);
    pixel = std::bit_cast<Color>((word & 0xff00ff00U) | ((word >> 16) & 0xffU) | ((word & 0xffU) << 16));
  }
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
             .inked = sharp_ ? std::vector<Rect>{} : inkedCells(bitmap, size_)};
  if (sharp_) {
    upload_.opaque = isOpaque(bitmap);
  } else {
    upload_.solidColumns = (bitmap.width + kSolidCell - 1) / kSolidCell;
    upload_.solid = solidCells(bitmap, upload_.solidColumns);
    // The cells cover every pixel.
    upload_.opaque = std::ranges::all_of(upload_.solid, [](bool solid) { return solid; });
  }
  return upload_;
}

bool SdlTexture::isSolid(const Rect& source) const {
  if (upload_.solid.empty() || source.empty()) return false;
  if (source == lastSolidQuery_) return lastSolid_;
  lastSolidQuery_ = source;
  lastSolid_ = false;
  const double across = upload_.pixels.width / size_.width / kSolidCell;
  const double down = upload_.pixels.height / size_.height / kSolidCell;
  const int rows = static_cast<int>(upload_.solid.size()) / upload_.solidColumns;
  // With the pixel beyond each edge, which filtering may blend in.
  const int left = std::max(0, static_cast<int>(std::floor(source.x * across - 1.0 / kSolidCell)));
  const int top = std::max(0, static_cast<int>(std::floor(source.y * down - 1.0 / kSolidCell)));
  const int right =
      std::min(upload_.solidColumns, static_cast<int>(std::ceil(source.right() * across + 1.0 / kSolidCell)));
  const int bottom = std::min(rows, static_cast<int>(std::ceil(source.top() * down + 1.0 / kSolidCell)));
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) {
      if (!upload_.solid[static_cast<std::size_t>(row) * upload_.solidColumns + static_cast<std::size_t>(column)])
        return false;
    }
  }
  lastSolid_ = left < right && top < bottom;
  return lastSolid_;
}

}  // namespace tripod
