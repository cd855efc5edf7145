#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tripod {

/// A seeded generator for play, giving the same draws on every platform. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A whole number from `low` to `high`, both included; `low` when there is none.
  int between(int low, int high);
  /// From 0 up to, but not including, 1.
  double fraction();
  bool chance(double probability) { return fraction() < probability; }

  /// One of the values, of which there must be at least one.
  template <typename Values>
  const auto& pick(const Values& values) {
    return std::begin(values)[between(0, static_cast<int>(std::size(values)) - 1)];
  }

  template <typename Values>
  void shuffle(Values& values) {
    for (int i = static_cast<int>(std::size(values)) - 1; i > 0; --i) std::swap(values[i], values[between(0, i)]);
  }

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

}  // namespace tripod
