#pragma once

#include <functional>

#include "base/json.h"
#include "shell/service.h"

namespace tripod {

/// What the two updaters share: a question to the login server, and what happens when it fails.
class UpdateStep : public Service {
 public:
  using Service::Service;

  /// Starts the step. What is still on its way for an earlier start is ignored from here on.
  virtual void getVersion() = 0;

 protected:
  /// Starts a run by fetching a page of the login server. The answer is null unless it is JSON with status 200.
  void query(const std::string& page, std::function<void(const Json&)> onAnswer);
  /// Lets the player choose between starting the step again and leaving the game.
  void offerRetry();
  const Scope& run() const { return run_; }

 private:
  Scope run_;
};

}  // namespace tripod
