#pragma once

#include "engine/actions.h"

namespace tripod {

/// One run of an action on one node.
class RunningAction {
 public:
  RunningAction(Node& node, Action action) : node_(node), action_(std::move(action)) {}
  RunningAction(const RunningAction&) = delete;
  RunningAction& operator=(const RunningAction&) = delete;

  Node& node() const { return node_; }
  void advance(double seconds);
  void stop() { over_ = true; }
  /// Finished or stopped.
  bool isOver() const { return over_; }

 private:
  Node& node_;
  Action action_;
  Action::Player player_;
  double elapsed_ = 0;
  bool over_ = false;
};

}  // namespace tripod
