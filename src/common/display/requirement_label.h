#pragma once

#include "data/units.h"
#include "engine/geometry.h"

namespace tripod {

class Widget;

inline constexpr Color kShortColor{255, 0, 0};
/// Also marks an active fate bond.
inline constexpr Color kMetColor{132, 84, 16};

/// Writes "held/needed", in red when that is short and in `met` otherwise.
void showRequirement(Widget& label, Amount held, Amount needed, Color met = kMetColor);

}  // namespace tripod
