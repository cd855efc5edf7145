#pragma once

#include <map>

#include "data/units.h"

namespace tripod::realm {

/// Slows down the guessing of one account's password. After a few failures in a row, each further try must wait for a
/// time that doubles with every failure, and one that comes too early is refused unchecked. A success forgets the
/// failures; so does a restart of the stand-in.
class PasswordFailures {
 public:
  static constexpr int kFreeFailures = 3;
  static constexpr Seconds kLongestWait = 15 * 60;

  /// Refuses with `kTooManyFailures` while the account must wait.
  void checkWait(Amount sigUid, Seconds now) const;
  void fail(Amount sigUid, Seconds now);
  void forget(Amount sigUid) { failures_.erase(sigUid); }

 private:
  struct Failures {
    int count = 0;
    Seconds nextTry = 0;
  };

  std::map<Amount, Failures> failures_;
};

}  // namespace tripod::realm
