#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/scope.h"

namespace tripod {

class Log;

/// Named events. An observer may post, observe and end scopes while it is called.
class NotificationCenter {
 public:
  explicit NotificationCenter(Log& log) : log_(log) {}

  /// Observes until the scope ends.
  void observe(const Scope& scope, std::string_view name, std::function<void()> callback);
  /// Calls, in their order, those who observed the name before this call.
  void post(std::string_view name);

 private:
  struct Observer {
    Scope::Token life;
    std::string name;
    std::function<void()> callback;
  };

  Log& log_;
  std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace tripod
