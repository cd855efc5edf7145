#pragma once

#include <string>

#include "base/random.h"

namespace tripod {

enum class Fault {
  kMissing,
  kNull,
  kWrongType,
  kNegative,
  kHuge,
  /// A 0 or a half where a count or a measure belongs.
  kTiny,
  kCutOff,
  kStatus500,
  kNoAnswer,
  kLate,
  /// A fight that nobody can win or play: sides or rounds left out, heroes without speed or attack, unknown icons.
  kBadFight,
};

/// Mostly one of those that spoil fields, since there are so many fields.
Fault pickFault(Random& random);

/// The text that the client gets in place of a good reply; prints what has been done to it. Holding back a late or
/// missing answer is up to the caller.
std::string spoilReply(const std::string& command, const std::string& text, Fault fault, Random& random);

}  // namespace tripod
