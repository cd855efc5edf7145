#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/scope.h"

namespace tripod {

class Log;

/// Slack for sums of steps, so that twelve sixtieths of a second count as 0.2 s.
inline constexpr double kTimeTolerance = 1e-6;

/// A handle on a scheduled callback. Dropping or overwriting the handle leaves the callback scheduled.
class Timer {
 public:
  /// Also works from inside the callback.
  void cancel();
  /// Whether the callback is still to come.
  bool active() const;

 private:
  friend class Scheduler;
  struct Entry;

  std::weak_ptr<Entry> entry_;
};

/// Calls back in game time, in the order of scheduling, at most once a step and never within the step that scheduled.
/// A timer ends with its scope.
class Scheduler {
 public:
  explicit Scheduler(Log& log) : log_(log) {}

  /// The first call comes after one interval.
  Timer every(const Scope& scope, double seconds, std::function<void()> callback);
  Timer after(const Scope& scope, double seconds, std::function<void()> callback);
  Timer eachFrame(const Scope& scope, std::function<void()> callback) { return every(scope, 0, std::move(callback)); }
  Timer nextFrame(const Scope& scope, std::function<void()> callback) { return after(scope, 0, std::move(callback)); }

  void step(double seconds);

 private:
  Timer schedule(Timer::Entry entry);

  Log& log_;
  std::vector<std::shared_ptr<Timer::Entry>> entries_;
};

}  // namespace tripod
