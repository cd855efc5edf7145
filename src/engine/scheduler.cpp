/*
 * Counts timers down once a step and calls those that are due. An expired `life` marks a timer as
 * cancelled, spent or out of scope; `step` passes over it and removes it after the calls.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <optional>

#include "base/log.h"

namespace tripod {

struct Timer::Entry {
  Scope::Token life;
  std::function<void()> callback;
  double remaining = 0;
  std::optional<double> interval;  ///< None for a single call.
};

void Timer::cancel() {
  if (const auto entry = entry_.lock()) entry->life.reset();
}

bool Timer::active() const {
  const auto entry = entry_.lock();
  return entry && !entry->life.expired();
}

Timer Scheduler::every(const Scope& scope, double seconds, std::function<void()> callback) {
  return schedule({scope.token(), std::move(callback), seconds, seconds});
}

Timer Scheduler::after(const Scope& scope, double seconds, std::function<void()> callback) {
  return schedule({scope.token(), std::move(callback), seconds, std::nullopt});
}

Timer Scheduler::schedule(Timer::Entry entry) {
  Timer timer;
  timer.entry_ = entries_.emplace_back(std::make_shared<Timer::Entry>(std::move(entry)));
  return timer;
}

void Scheduler::step(double seconds) {
  // Callbacks may add to `entries_`, so the loop runs over a copy.
  for (const auto& entry : std::vector(entries_)) {
    entry->remaining -= seconds;
    if (entry->life.expired() || entry->remaining > kTimeTolerance) continue;
    if (entry->interval) {
      // Lateness carries over: an interval of 0.5 after a step of 0.6 leaves 0.4. Calls missed in
      // a long step are not made up beyond one in the next.
      entry->remaining = std::max(0.0, entry->remaining + *entry->interval);
    } else {
      entry->life.reset();
    }
    log_.guard(entry->callback);
  }
  std::erase_if(entries_, [](const auto& entry) { return entry->life.expired(); });
}

}  // namespace tripod
