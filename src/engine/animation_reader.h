#pragma once

#include "engine/animation.h"

namespace tripod {

class Layouts;

/// Reads the format of docs/animations.md. Throws at the first fault, naming the movement and the bone.
Animation readAnimation(const Json& file, Layouts& layouts);

}  // namespace tripod
