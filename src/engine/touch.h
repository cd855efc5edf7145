#pragma once

#include "engine/geometry.h"

namespace tripod {

enum class TouchPhase { kBegan, kMoved, kEnded, kCanceled };

/// One event of the finger, in world coordinates.
struct Touch {
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 point;
  /// Where the finger was at the event before.
  Vec2 previous;
  /// Where it went down.
  Vec2 start;
};

}  // namespace tripod
