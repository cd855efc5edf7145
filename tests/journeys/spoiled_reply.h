#pragma once

#include <string>

#include "base/random.h"

namespace tripod {

enum class Fault { kMissing, kNull, kWrongType, kNegative, kHuge, kCutOff, kStatus500, kNoAnswer, kLate };

/// Mostly one of those that spoil fields, since there are so many fields.
Fault pickFault(Random& random);

/// The text that the client gets in place of a good reply; prints what has been done to it. Holding back a late or
/// missing answer is up to the caller.
std::string spoilReply(const std::string& command, const std::string& text, Fault fault, Random& random);

}  // namespace tripod
