/*
 * Keeps each account's failure count and earliest next try in memory.
 */
#include "realm/password_failures.h"

#include <algorithm>

#include "realm/error.h"

namespace tripod::realm {

void PasswordFailures::checkWait(Amount sigUid, Seconds now) const {
  const auto found = failures_.find(sigUid);
  require(found == failures_.end() || now >= found->second.nextTry, Error::kTooManyFailures);
}

void PasswordFailures::fail(Amount sigUid, Seconds now) {
  Failures& failures = failures_[sigUid];
  ++failures.count;
  const int doublings = failures.count - kFreeFailures - 1;
  if (doublings < 0) return;
  // The fourth failure costs 1 second, the fifth 2, the thirteenth 512, later ones 900. The test
  // for 20 keeps the shift small.
  const Seconds wait = doublings >= 20 ? kLongestWait : std::min<Seconds>(Seconds{1} << doublings, kLongestWait);
  failures.nextTry = now + wait;
}

}  // namespace tripod::realm
