#pragma once

#include <deque>

#include "shell/service.h"

namespace tripod {

class PROXY;

/// The last of the initial loads has answered.
struct DataLoaded {
  static constexpr auto kMethod = "init";
};

/// Runs the sixteen initial loads, one after the other. A load that fails stops the chain.
class DataInit final : public Service {
 public:
  using Service::Service;

  /// Queues the loads behind those left from an interrupted run, and starts.
  void init();
  void next();

 private:
  std::deque<PROXY*> list_;
};

}  // namespace tripod
