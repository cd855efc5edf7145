#pragma once

#include "base/json.h"

namespace tripod::realm {

class Character;

/// The keys of "config.get" that depend neither on the time nor on the character.
Json defaultConfig();

/// The whole reply of "config.get". Events run from yesterday for thirty days, so they are always on; discounts and
/// the opening period are counted from the day on which the character was made. A key that `World::config` holds
/// wins over the one made here.
Json configFor(const Character& character);

}  // namespace tripod::realm
