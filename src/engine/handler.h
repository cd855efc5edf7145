#pragma once

#include <functional>
#include <utility>

namespace tripod {

/// A widget's callback. It may be empty, may be replaced while it runs, and is left out of the widget's clones.
template <typename... Arguments>
class Handler {
 public:
  Handler() = default;
  Handler(const Handler&) {}
  Handler& operator=(const Handler&) = delete;

  void set(std::function<void(Arguments...)> function) { function_ = std::move(function); }
  explicit operator bool() const { return static_cast<bool>(function_); }

  void operator()(Arguments... arguments) const {
    if (const auto running = function_) running(arguments...);
  }

 private:
  std::function<void(Arguments...)> function_;
};

}  // namespace tripod
