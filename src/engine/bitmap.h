/*
 * Stores an image as one flat run of colours, sized and filled when it is built.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "engine/geometry.h"

namespace tripod {

/// Pixels in memory, in rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Bitmap() = default;
  Bitmap(int wide, int high, Color fill = kTransparent)
      : width(wide), height(high), pixels(static_cast<std::size_t>(wide) * static_cast<std::size_t>(high), fill) {}

  bool empty() const { return pixels.empty(); }
  // Row y starts at y * width, so (1, 2) in a bitmap 4 wide is pixel 9; callers keep both
  // coordinates in range.
  Color& at(int x, int y) { return pixels.data()[y * width + x]; }
  const Color& at(int x, int y) const { return pixels.data()[y * width + x]; }
};

}  // namespace tripod
