/*
 * Runs an endless cycle on the dot: two hops of height 20 within 0.8 seconds, then half a second
 * of rest.
 */
#include "common/attention.h"

#include "engine/actions.h"
#include "engine/node.h"

namespace tripod {

void tips_play(Node& dot) {
  constexpr double kJumpSeconds = 0.8;
  constexpr double kHeight = 20;
  constexpr int kHops = 2;
  constexpr double kPauseSeconds = 0.5;
  dot.runAction(
      act::repeatForever(act::sequence({act::jumpBy(kJumpSeconds, {}, kHeight, kHops), act::delay(kPauseSeconds)})));
}

}  // namespace tripod
