#pragma once

#include <SDL.h>

#include <vector>

#include "engine/backend.h"

namespace tripod {

/// What it takes to turn the frame on the screen into the next one.
struct FrameChanges {
  /// The next frame, in which each quad that would paint the very pixels of one on the screen is that one. A turned
  /// quad counts as the same until a corner has moved by a pixel, as an upright one moves by whole pixels.
  DrawList frame;
  /// The pixels to paint again, as a few rectangles that do not overlap; none when the picture stays.
  std::vector<SDL_Rect> areas;
};

/// Compares two frames painted with `designToPixels` on a screen of `output` pixels. Quads are paired in their order,
/// so a pixel that no changed quad covers keeps its colour.
FrameChanges compareFrames(const DrawList& shown, DrawList next, const Transform& designToPixels, Size output);

/// The pixels that a quad may touch, with a pixel to spare for filtering and rounding; empty when it is invisible.
SDL_Rect footprint(const Quad& quad, const Transform& designToPixels);

}  // namespace tripod
