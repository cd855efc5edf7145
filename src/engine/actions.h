#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace tripod {

class Node;
class RunningAction;

/// A change of a node over time: a plain value that can be run on any number of nodes. Made by the functions in `act`.
class Action {
 public:
  /// Puts the node where it belongs that many seconds into the action.
  using Player = std::function<void(double seconds)>;
  /// Notes the node's state as the action starts.
  using Starter = std::function<Player(const RunningAction& run)>;

  Action(double duration, Starter starter);

  double duration() const { return duration_; }
  Player start(const RunningAction& run) const { return starter_(run); }

 private:
  double duration_;
  Starter starter_;
};

/// Times are in seconds, angles in degrees clockwise, opacities from 0 to 255.
namespace act {

Action moveTo(double seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile, as do `jumpBy` and `splineBy`.
Action moveBy(double seconds, Vec2 offset);
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double x, double y);
Action scaleBy(double seconds, double factor);
/// Turns the shorter way round.
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
Action fadeTo(double seconds, int opacity);
/// From transparent to opaque, whatever the opacity was.
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps);
Action jumpTo(double seconds, Vec2 position, double height, int jumps);
/// Follows the cardinal spline through the points, which count from where the node starts.
Action splineBy(double seconds, std::vector<Vec2> points, double tension = 0);
/// Shows the pictures in turn on an image view.
Action animate(const std::vector<std::string>& pictures, double secondsEach);
/// Calls `apply` at each step with the share of the time that has passed, the last time with 1.
Action tween(double seconds, std::function<void(double share)> apply);

Action delay(double seconds);
Action call(std::function<void()> function);
Action show();
Action hide();
/// Also stops the node's actions, so it comes last in a sequence.
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// All at once; lasts as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(const Action& action, int times);
Action repeatForever(Action action);

/// After a share t of the time, t to the power `rate` is done.
Action easeIn(const Action& action, double rate);
/// After a share t of the time, t to the power 1 / `rate` is done.
Action easeOut(const Action& action, double rate);
/// Overshoots and swings in; `period` is the length of a swing as a share of the time. Put it inside a spawn or a
/// sequence, whose members end at the first overshoot.
Action easeElasticOut(const Action& action, double period = 0.3);

}  // namespace act
}  // namespace tripod
