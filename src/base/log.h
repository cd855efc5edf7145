#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tripod {

/// The console, and the handler of errors that should never happen.
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  /// Prints to standard error.
  Log();
  explicit Log(Sink sink) : sink_(std::move(sink)) {}

  template <typename... Values>
  void cclog(fmt::format_string<Values...> format, const Values&... values) {
    print(format, fmt::make_format_args(values...));
  }

  /// Reports a fault of the program or its assets, with a traceback, and carries on. Bad input from a server or a
  /// player is no such fault.
  void report(std::string_view error);
  /// Runs `work` and reports what it throws. Returns whether it ran to its end.
  bool guard(const std::function<void()>& work);
  /// The first errors reported; a test fails when there are any.
  const std::vector<std::string>& reports() const { return reports_; }

 private:
  void print(fmt::string_view format, fmt::format_args values);

  Sink sink_;
  std::vector<std::string> reports_;
};

}  // namespace tripod
