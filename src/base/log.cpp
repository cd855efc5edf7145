/*
 * Writes lines to a replaceable sink and turns faults into reports. A report sends a dashed block
 * with the error and a stack trace and keeps the error's text; guarded work passes its exceptions
 * down that same path.
 */
#include "base/log.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace tripod {
namespace {

constexpr std::size_t kMaxKeptReports = 100;
constexpr int kTracebackDepth = 12;

std::string traceback() {
  void* frames[kTracebackDepth];
  const int count = backtrace(frames, kTracebackDepth);
  // The names come as one malloc block, so a single free releases them; on failure it is null and
  // the loop is skipped.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count), &std::free);
  std::string text = "stack traceback:";
  for (int i = 0; names && i < count; ++i) text += fmt::format("\n\t{}", names.get()[i]);
  return text;
}

}  // namespace

Log::Log() : Log([](std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); }) {}

void Log::report(std::string_view error) {
  // The limit bounds memory only: a 101st error is still printed.
  if (reports_.size() < kMaxKeptReports) reports_.emplace_back(error);
  const std::string dashes(40, '-');
  sink_(dashes);
  cclog("ERROR: {}\n", error);
  sink_(traceback());
  sink_(dashes);
}

bool Log::guard(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    report(error.what());
    return false;
  }
}

void Log::print(fmt::string_view format, fmt::format_args values) {
  sink_(fmt::vformat(format, values));
}

}  // namespace tripod
