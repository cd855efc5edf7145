#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/log.h"

namespace tripod {

/// Answers that are known at once but, like all others, are given from a later frame.
class CallQueue {
 public:
  void post(std::function<void()> call) { calls_.push_back(std::move(call)); }
  std::size_t size() const { return calls_.size(); }

  void run(Log& log) {
    for (const auto& call : std::exchange(calls_, {})) log.guard(call);
  }

 private:
  std::vector<std::function<void()>> calls_;
};

}  // namespace tripod
