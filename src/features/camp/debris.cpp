/*
 * Runs a spin, a one-hop arc and a delayed fade side by side on the same node, the last of which
 * ends by removing it.
 */
#include "features/camp/debris.h"

#include "base/random.h"
#include "engine/actions.h"
#include "engine/node.h"

namespace tripod {
namespace {

constexpr double kFlightSeconds = 0.8;
constexpr double kFadeSeconds = 0.2;
constexpr int kWidestThrow = 260;
constexpr int kFall = 380;
constexpr int kArcHeight = 170;
constexpr double kDegreesPerPoint = 2;

}  // namespace

void knockAway(Node& piece, Random& random) {
  const int aside = random.between(-kWidestThrow, kWidestThrow);
  piece.runAction(act::rotateBy(kFlightSeconds, aside * kDegreesPerPoint));
  piece.runAction(act::jumpBy(kFlightSeconds, {aside, -kFall}, kArcHeight, 1));
  // The fade waits 0.8 - 0.2 = 0.6 seconds, so it ends together with the spin and the arc.
  piece.runAction(
      act::sequence({act::delay(kFlightSeconds - kFadeSeconds), act::fadeOut(kFadeSeconds), act::removeSelf()}));
}

}  // namespace tripod
