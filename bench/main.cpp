/*
 * Runs the registered benchmarks and judges them against a table of limits. LimitReporter prints
 * the usual console output as runs come in and keeps the least value of each result and counter;
 * after the last run printLimits() compares these with kLimits. The exit status is 1 for a missed
 * limit, an unknown argument or an exception.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <iostream>
#include <map>

#include "benchmarks.h"

namespace {

// The name, and a measure with a slash in it, must be spelt as registered, since they become keys
// into the reporter's results. A measure without a slash is printed as a unit.
struct Limit {
  const char* name;
  double most;
  /// A unit, or the benchmark of which `most` is a multiple.
  const char* measure;
  /// A counter of the benchmark in place of its result.
  const char* counter = nullptr;
  /// The same for the measure.
  const char* measureCounter = nullptr;
};

constexpr Limit kLimits[] = {
    {"frame/home", 1.25, "floor/home"},
    {"frame/lineup", 1.25, "floor/lineup"},
    {"frame/battle", 1.25, "floor/battle"},
    {"frame/battle", 1, "floor/battle", "over_16_ms", "over_16_ms"},
    {"frame/battle_v2", 1.25, "floor/battle_v2"},
    {"frame/battle_v3", 1.25, "floor/battle_v3"},
    {"frame/duel", 1.25, "floor/duel"},
    {"scroll/10000", 1.2, "scroll/20"},
    {"scroll/legion/10000", 1.2, "scroll/legion/20"},
    {"scroll/chat/10000", 1.2, "scroll/chat/20"},
    {"scroll/bag/10000", 1.2, "scroll/bag/20"},
    {"scroll/heroes/10000", 1.2, "scroll/heroes/20"},
    {"open/lineup", 5, "floor/lineup"},
    {"open/equipment", 5, "floor/lineup"},
    {"open/legion", 5, "floor/lineup"},
    {"open/mail", 5, "floor/lineup"},
    {"open/lineup", 7, "floor/lineup", "first_ms"},
    {"open/equipment", 7, "floor/lineup", "first_ms"},
    {"open/legion", 7, "floor/lineup", "first_ms"},
    {"open/mail", 7, "floor/lineup", "first_ms"},
    {"start/client", 30, "floor/home"},
    {"ambient/home", 20, "floor/home"},
    {"ambient/start", 20, "floor/home"},
    {"memory/battle", 150, "MB"},
    {"memory/growth", 5, "%"},
    {"still/frames", 0, "frames"},
    {"json/read", 2, "json/library"},
};

/// Also keeps each benchmark's best repetition, and the least of each counter: whatever else the machine does can only
/// add to a time.
class LimitReporter final : public benchmark::ConsoleReporter {
 public:
  LimitReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregates such as the mean are left out, so that the least value comes from a real
      // repetition.
      if (run.run_type != Run::RT_Iteration) continue;
      // function_name lacks the suffixes for iterations and repetitions, so it equals the name in
      // kLimits.
      const std::string& name = run.run_name.function_name;
      const double result =
          run.counters.contains("figure") ? run.counters.at("figure").value : run.GetAdjustedCPUTime();
      keepLeast(name, result);
      // Counters share the map with the results, under keys such as "frame/battle over_16_ms".
      for (const auto& [counter, value] : run.counters)
        keepLeast(std::string(name).append(" ").append(counter), value.value);
    }
  }

  /// Prints each figure that was measured beside its limit; false when one is beyond it.
  bool printLimits() const {
    bool allMet = true;
    fmt::print("\n");
    for (const auto& [name, most, measure, counter, measureCounter] : kLimits) {
      const bool isRatio = std::string_view(measure).find('/') != std::string_view::npos;
      const std::string shown = counter ? fmt::format("{} {}", name, counter) : name;
      const std::string against = measureCounter ? fmt::format("{} {}", measure, measureCounter) : measure;
      // A filtered run measures some of the benchmarks. A limit without its figure, or without the
      // one it is measured against, is passed over and does not fail the run.
      if (!best_.contains(shown) || (isRatio && !best_.contains(against))) continue;
      const double value = best_.at(shown);
      // An opening of 12 ms against a floor of 3 gives 4, within a limit of 5. Three slow frames
      // against none give infinity, which misses any limit.
      const double base = isRatio ? best_.at(against) : 1;
      // Counts of slow frames may both be none.
      const double figure = value == 0 ? 0 : value / base;
      const std::string unit = isRatio ? fmt::format("x {} ({:.2f} / {:.2f})", against, value, base) : measure;
      fmt::print("{:<26}{:>7.2f}  at most {:<5}{:<46}{}\n", shown, figure, most, unit,
                 figure <= most ? "ok" : "MISSED");
      allMet = allMet && figure <= most;
    }
    return allMet;
  }

 private:
  void keepLeast(const std::string& key, double value) {
    double& best = best_.try_emplace(key, value).first->second;
    best = std::min(best, value);
  }

  std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Benchmarks run in the order of their registration, so this call stays first to keep the memory
  // figures ahead of the rest.
  tripod::registerBenchmarks();
  tripod::registerJsonBenchmarks();
  tripod::registerCrowdBenchmark();
  try {
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.printLimits() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "tripod-bench: " << error.what() << '\n';
    return 1;
  }
}
