#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace tripod {

class Armature;
class Node;

/// Makes a red dot hop until its actions are stopped.
void tips_play(Node& dot);
/// A short tremble, as from a blow.
void jolt(Node& node);
/// Starts the animation's first movement on a new child of `parent`, which gets the animation's name.
Armature& playAnimation(Node& parent, std::string_view animation, Vec2 at);

}  // namespace tripod
