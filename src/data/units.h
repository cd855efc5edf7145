#pragma once

#include <cstdint>

namespace tripod {

/// Money, experience, stack sizes and other totals.
using Amount = std::int64_t;
/// A duration, or a moment of server time, in whole seconds.
using Seconds = std::int64_t;
/// A player's id in a realm.
using Guid = std::int64_t;

}  // namespace tripod
