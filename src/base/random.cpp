/*
 * Steps one 64-bit state per draw, so the order of calls decides the results.
 */
#include "base/random.h"

namespace tripod {

int Random::between(int low, int high) {
  if (high <= low) return low;
  // Counted in 64 bits, since the full int range holds 2^32 values.
  const std::uint64_t count = std::int64_t{high} - low + 1;
  return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::fraction() {
  // The top 53 bits fit a double exactly, so the result stays below 1.
  return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

// SplitMix64.
std::uint64_t Random::next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

}  // namespace tripod
