#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace tripod {
class Armature;
class Node;
class Stage;
}  // namespace tripod

/// The battle's effects. Each starts one animation on a node and takes it away again at its end; none knows whose turn
/// it is or changes anyone's health. An animation that is missing ends at once.
namespace tripod::fx {

/// Most of the battle's animations play this much faster than their files say.
inline constexpr double kAniSpeed = 1.2;

using Ended = std::function<void(const Armature& animation)>;

enum class Number { kDamage, kCritical, kHeal };
/// The values are the markers' tags.
enum class Marker { kDamageOverTime = 1001, kStun, kSilence };

/// Decodes in the background the pictures of these animations and of those that every fight may show, so that their
/// first frames do not wait for them, and returns those pictures' names.
std::vector<std::string> prepare(Stage& stage, const std::vector<std::string>& animations);

/// The banner with which a fight begins.
Armature& showStart(Node& screen, Ended ended);
Armature& showChargeUp(Node& node, std::string_view animation, Ended ended);
/// A hit on one hero, or a stratagem over the field.
Armature& showEffect(Node& node, std::string_view animation, Vec2 at, Ended ended);
/// "-120" or "+120", `below` the node's origin.
Armature& showNumber(Node& node, Number kind, double amount, double below, Ended ended);
Armature& showBlock(Node& node, Ended ended);

// Nobody waits for the rest.

void showMiss(Node& node);
/// `direction` is above 0 for a rise and below 0 for a fall.
void showAttackChange(Node& node, int direction);
void showDefenceChange(Node& node, int direction);
/// It stays for as long as the holder does.
void showDeath(Node& holder);
/// A node shows each marker at most once.
void setMarker(Node& node, Marker marker, bool shown);
/// The glow of a stratagem that can be cast.
void setGlow(Node& button, bool shown);

}  // namespace tripod::fx
