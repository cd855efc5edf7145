#pragma once

#include <functional>

namespace tripod {
class Random;
}

namespace tripod::combat {

/// Gives a whole number from 1 to 99.
using Draw = std::function<int()>;
/// Draws from a generator that must outlive the result.
Draw drawsFrom(Random& random);

/// Whose rules a computed fight follows: today's, or those of one of the two earlier battle screens, which share
/// their arithmetic and differ only in how a fight begins.
enum class RuleSet {
  kCurrent,
  /// Brings a living front army forward before the first turn.
  kCallbackScreen,
  /// Starts every hero at full health.
  kQueueScreen,
};

/// What a computed fight takes from outside: the server's two damage factors, and its luck.
struct Rules {
  double combat_crit_hurt = 1;
  double combat_block_hurt = 1;
  Draw draw;
};

}  // namespace tripod::combat
