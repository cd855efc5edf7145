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

/// What a computed fight takes from outside: the server's two damage factors, and its luck.
struct Rules {
  double combat_crit_hurt = 1;
  double combat_block_hurt = 1;
  Draw draw;
};

}  // namespace tripod::combat
