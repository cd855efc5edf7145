/*
 * Builds the actions that move, scale, turn, fade and otherwise change nodes over time. An action
 * joins a duration to a starter; starting it yields a player, which is called with the seconds
 * elapsed and holds the state of that run. `changing` turns the seconds into a share of the whole
 * for the simple actions. `sequence`, `spawn` and `repeatForever` drive the players of inner
 * actions through `Stint`, and `eased` bends the time that an inner player sees.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/running_action.h"
#include "engine/scheduler.h"
#include "engine/widgets/widget.h"

namespace tripod {

// A negative duration becomes 0, so it cannot shorten the sum that `sequence` builds.
Action::Action(double duration, Starter starter) : duration_(std::max(0.0, duration)), starter_(std::move(starter)) {}

namespace act {
namespace {

/// Takes the share of the change that is done, which an ease may carry beyond 1.
using Change = std::function<void(double share)>;
using Path = std::function<Vec2(double share)>;

// `begin` runs when the action starts, not when it is built, so it reads the node as earlier
// actions of a sequence have left it.
Action changing(double duration, std::function<Change(Node&)> begin) {
  return {duration, [duration, begin = std::move(begin)](const RunningAction& run) {
            return [duration, change = begin(run.node())](double seconds) {
              // An action without duration goes straight to the full change, which also avoids a
              // division by zero.
              change(duration > 0 ? seconds / duration : 1);
            };
          }};
}

Action instant(std::function<void(Node&)> effect) {
  // The effect runs on each call of the player. Within a `Stint` that is once, since a duration of
  // 0 ends on the first call.
  return changing(0, [effect = std::move(effect)](Node& node) { return [effect, &node](double) { effect(node); }; });
}

Vec2 between(Vec2 from, Vec2 to, double share) {
  return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// Applies only the difference from the previous offset, so other movements of the node during the
// run are kept. For an offset of 10, the shares 0.25 and 0.5 add 2.5 each.
Change following(Node& node, Path path) {
  return [&node, path = std::move(path), last = Vec2{}](double share) mutable {
    const Vec2 offset = path(share);
    node.setPosition(node.position() - std::exchange(last, offset) + offset);
  };
}

Change scaling(Node& node, Vec2 to) {
  return [&node, from = node.scale(), to](double share) {
    const Vec2 scale = between(from, to, share);
    node.setScale(scale.x, scale.y);
  };
}

Change turning(Node& node, double degrees) {
  return [&node, from = node.rotation(), degrees](double share) { node.setRotation(from + degrees * share); };
}

Change fading(Node& node, int from, int to) {
  return
      [&node, from, to](double share) { node.setOpacity(static_cast<int>(std::lround(std::lerp(from, to, share)))); };
}

Path hops(Vec2 offset, double height, int jumps) {
  return [=](double share) {
    const double hop = std::fmod(share * jumps, 1);
    // The parabola is 0 at both ends of a hop and reaches `height` in the middle: with 2 jumps,
    // share 0.25 gives hop 0.5 and the full height. At share 1 `fmod` gives 0, so the node lands
    // on `offset`.
    return offset * share + Vec2{0, 4 * height * hop * (1 - hop)};
  };
}

// A cubic Hermite curve through the points. Each tangent follows the line between the two
// neighbours, and a tension of 1 reduces it to nothing.
Vec2 onSpline(const std::vector<Vec2>& points, double tension, double share) {
  if (points.empty()) return {};
  const int last = static_cast<int>(points.size()) - 1;
  // Clamping repeats the end points, which gives the first and last point a neighbour outside the
  // list.
  const auto point = [&](int index) { return points[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
  const auto tangent = [&](int index) { return (point(index + 1) - point(index - 1)) * ((1 - tension) / 2); };
  // With 3 points, share 0.75 becomes 1.5: segment 1, halfway from the second point to the third.
  // Share 1 gives t = 0 on the last point, so the curve ends there.
  const int segment = static_cast<int>(share * last);
  const double t = share * last - segment;
  return between(point(segment), point(segment + 1), t * t * (3 - 2 * t)) + tangent(segment) * (t * (1 - t) * (1 - t)) -
         tangent(segment + 1) * (t * t * (1 - t));
}

/// An action within another, which begins `offset` seconds into that one.
struct Stint {
  double offset = 0;
  // Empty until the action starts and again after its end.
  Action::Player player;

  /// Returns whether the action has reached its end; the stint is then ready for the one that follows.
  bool play(const Action& action, const RunningAction& run, double seconds) {
    // Started only when its turn comes, so that it takes its initial values from the node at that
    // moment.
    if (!player) player = action.start(run);
    // The tolerance keeps rounding in summed durations from delaying the end by a step.
    const bool finished = seconds - offset + kTimeTolerance >= action.duration();
    // The last call passes the exact duration, however late the step is, so the action finishes on
    // its final value.
    player(finished ? action.duration() : std::max(0.0, seconds - offset));
    // The successor counts from the planned end, not from this step: if a 1-second action ends in
    // the step at 1.3, the next one is already 0.3 seconds in.
    if (finished) *this = {offset + action.duration(), nullptr};
    return finished;
  }
};

Action eased(const Action& action, const std::function<double(double share)>& curve) {
  const double duration = action.duration();
  // Nothing can be bent in an instant action, and the share below would divide by zero.
  if (duration == 0) return action;
  return {duration, [=](const RunningAction& run) {
            return [=, player = action.start(run)](double seconds) {
              // The end bypasses the curve, since a curve need not return exactly 1 there; the
              // elastic one can be off by about 0.001.
              player(seconds >= duration ? duration : curve(seconds / duration) * duration);
            };
          }};
}

}  // namespace

// Sets the position outright, so it overrides other movements of the node while it runs, unlike
// `moveBy`.
Action moveTo(double seconds, Vec2 position) {
  return changing(seconds, [=](Node& node) {
    return
        [&node, from = node.position(), position](double share) { node.setPosition(between(from, position, share)); };
  });
}

Action moveBy(double seconds, Vec2 offset) {
  return changing(seconds, [=](Node& node) { return following(node, [=](double share) { return offset * share; }); });
}

Action scaleTo(double seconds, double scale) {
  return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double x, double y) {
  return changing(seconds, [=](Node& node) { return scaling(node, {x, y}); });
}

Action scaleBy(double seconds, double factor) {
  return changing(seconds, [=](Node& node) { return scaling(node, node.scale() * factor); });
}

Action rotateTo(double seconds, double degrees) {
  return changing(seconds, [=](Node& node) {
    // `remainder` picks the shorter way round: from 350 to 10 the difference of -340 becomes a
    // turn of 20.
    const double turn = std::remainder(degrees - node.rotation(), 360);
    // Restates the present angle so that the turn ends on `degrees` itself: in that example 350
    // becomes -10, which looks the same.
    node.setRotation(degrees - turn);
    return turning(node, turn);
  });
}

Action rotateBy(double seconds, double degrees) {
  return changing(seconds, [=](Node& node) { return turning(node, degrees); });
}

Action fadeTo(double seconds, int opacity) {
  return changing(seconds, [=](Node& node) { return fading(node, node.opacity(), opacity); });
}

Action fadeIn(double seconds) {
  // Starts from 0 whatever the present opacity, whereas `fadeTo` starts from the present one.
  return changing(seconds, [](Node& node) { return fading(node, 0, Node::kOpaque); });
}

Action fadeOut(double seconds) {
  return fadeTo(seconds, 0);
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps) {
  return changing(seconds, [=](Node& node) { return following(node, hops(offset, height, jumps)); });
}

Action jumpTo(double seconds, Vec2 position, double height, int jumps) {
  // The distance is measured at the start, so the jump reaches `position` from wherever the node
  // then is.
  return changing(seconds,
                  [=](Node& node) { return following(node, hops(position - node.position(), height, jumps)); });
}

// The points are offsets from the node's position at the start. The curve begins on the first of
// them, so a first point other than zero shifts the node at once.
Action splineBy(double seconds, std::vector<Vec2> points, double tension) {
  const Path path = [points = std::move(points), tension](double share) { return onSpline(points, tension, share); };
  return changing(seconds, [path](Node& node) { return following(node, path); });
}

Action animate(const std::vector<std::string>& pictures, double secondsEach) {
  std::vector<Action> frames;
  for (const std::string& picture : pictures) {
    // The cast to a reference throws `std::bad_cast` when the node is not a `Widget`.
    frames.push_back(instant([picture](Node& node) { dynamic_cast<Widget&>(node).setImage(picture); }));
    // The last picture is held as well: 3 pictures of 0.1 seconds take 0.3.
    frames.push_back(delay(secondsEach));
  }
  return sequence(std::move(frames));
}

Action tween(double seconds, std::function<void(double share)> apply) {
  return changing(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(double seconds) {
  return tween(seconds, [](double) {});
}

Action call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) {
    if (function) function();
  });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  return instant(&Node::removeFromParent);
}

Action sequence(std::vector<Action> actions) {
  double duration = 0;
  for (const Action& action : actions) duration += action.duration();
  return {duration, [actions = std::move(actions)](const RunningAction& run) {
            // One step may finish several actions: with durations 1, 0 and 1, a step at 1.5 ends
            // the first, runs the second and brings the third to 0.5. `isOver` is asked before
            // each, as an effect may end the run. The player refers to `run`, which must outlive
            // it.
            return [actions, &run, stint = Stint{}, next = std::size_t{0}](double seconds) mutable {
              while (next < actions.size() && !run.isOver() && stint.play(actions[next], run, seconds)) ++next;
            };
          }};
}

Action spawn(std::vector<Action> actions) {
  double duration = 0;
  for (const Action& action : actions) duration = std::max(duration, action.duration());
  return {duration, [actions = std::move(actions)](const RunningAction& run) {
            using Stints = std::vector<std::optional<Stint>>;
            return [actions, &run, unfinished = Stints(actions.size(), Stint{})](double seconds) mutable {
              for (std::size_t i = 0; i < actions.size() && !run.isOver(); ++i) {
                // A finished stint is ready to start again, so it is removed; otherwise shorter
                // actions would repeat until the longest ends.
                if (unfinished[i] && unfinished[i]->play(actions[i], run, seconds)) unfinished[i].reset();
              }
            };
          }};
}

Action repeat(const Action& action, int times) {
  // A count of 0 or less gives an empty sequence, which takes no time and does nothing.
  return sequence(std::vector(static_cast<std::size_t>(std::max(0, times)), action));
}

Action repeatForever(Action action) {
  // The infinite duration is never reached, so actions placed after this one in a sequence do not
  // start.
  return {std::numeric_limits<double>::infinity(), [action = std::move(action)](const RunningAction& run) {
            // The same stint serves each round and moves on by exact durations, so rounds do not
            // drift. For an action of 0.2 seconds, a first step at 0.5 plays two rounds and half
            // of the third.
            return [action, &run, stint = Stint{}](double seconds) mutable {
              // An action that takes no time runs once a step.
              while (stint.play(action, run, seconds) && !run.isOver() && action.duration() > kTimeTolerance) continue;
            };
          }};
}

Action easeIn(const Action& action, double rate) {
  // With rate 2, half the time gives a quarter of the change.
  return eased(action, [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(const Action& action, double rate) {
  // The inverse exponent makes the start fast: with rate 2, a quarter of the time gives half the
  // change.
  return easeIn(action, 1 / rate);
}

// Swings past the target and settles: with period 0.3, the share at t = 0.15 is about 1.35.
// Changes under this ease must therefore accept shares above 1.
Action easeElasticOut(const Action& action, double period) {
  return eased(action,
               [period](double t) { return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / period); });
}

}  // namespace act
}  // namespace tripod
