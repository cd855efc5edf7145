/*
 * Sets off small ready-made motions on nodes: a hopping dot, a tremble and a named armature
 * animation.
 */
#include "common/display/motions.h"

#include "engine/actions.h"
#include "engine/armature.h"
#include "engine/node.h"

namespace tripod {

void tips_play(Node& dot) {
  constexpr double kJumpSeconds = 0.8;
  constexpr double kHeight = 20;
  constexpr int kHops = 2;
  constexpr double kPauseSeconds = 0.5;
  // One round lasts 1.3 seconds, two hops in 0.8 and a rest of 0.5; the empty offset keeps the dot
  // in place.
  dot.runAction(
      act::repeatForever(act::sequence({act::jumpBy(kJumpSeconds, {}, kHeight, kHops), act::delay(kPauseSeconds)})));
}

void jolt(Node& node) {
  constexpr double kSeconds = 0.02;
  constexpr Vec2 kReach{5, 5};
  // The moves of 5, -10 and 5 on both axes add up to zero, so the node ends where it began.
  node.runAction(act::sequence(
      {act::moveBy(kSeconds, kReach), act::moveBy(kSeconds, kReach * -2), act::moveBy(kSeconds, kReach)}));
}

Armature& playAnimation(Node& parent, std::string_view animation, Vec2 at) {
  auto& armature = parent.add<Armature>(animation);
  armature.setName(animation);
  armature.setPosition(at);
  armature.play();
  return armature;
}

}  // namespace tripod
