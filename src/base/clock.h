#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

namespace tripod {

/// The calendar time of a device.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Whole seconds since the epoch.
  virtual std::int64_t now() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t now() const override { return std::time(nullptr); }
};

/// A clock that moves only when told to. It may be read from another thread.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t now) : now_(now) {}

  std::int64_t now() const override { return now_; }
  void set(std::int64_t now) { now_ = now; }
  void advance(std::int64_t seconds) { now_ += seconds; }

 private:
  std::atomic<std::int64_t> now_;
};

}  // namespace tripod
