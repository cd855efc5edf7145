/*
 * Wraps a random generator as the draw function of a fight.
 */
#include "combat/rules.h"

#include "base/random.h"

namespace tripod::combat {

Draw drawsFrom(Random& random) {
  return [&random] { return random.between(1, 99); };
}

}  // namespace tripod::combat
