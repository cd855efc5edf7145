#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <iostream>
#include <map>

#include "benchmarks.h"

namespace {

struct Limit {
  const char* name;
  double most;
  /// A unit, or the benchmark of which `most` is a multiple.
  const char* measure;
};

constexpr Limit kLimits[] = {
    {"frame/home", 1.25, "floor/home"},
    {"frame/lineup", 1.25, "floor/lineup"},
    {"frame/battle", 1.25, "floor/battle"},
    {"scroll/10000", 1.2, "scroll/20"},
    {"open/lineup", 5, "floor/lineup"},
    {"open/equipment", 5, "floor/lineup"},
    {"start/client", 30, "floor/home"},
    {"ambient/home", 20, "floor/home"},
    {"ambient/start", 20, "floor/home"},
    {"memory/battle", 150, "MB"},
    {"memory/growth", 5, "%"},
    {"still/frames", 0, "frames"},
    {"json/read", 2, "json/library"},
};

/// Also keeps each benchmark's best repetition: whatever else the machine does can only add to a time.
class LimitReporter final : public benchmark::ConsoleReporter {
 public:
  LimitReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double result =
          run.counters.contains("figure") ? run.counters.at("figure").value : run.GetAdjustedCPUTime();
      double& best = best_.try_emplace(run.run_name.function_name, result).first->second;
      best = std::min(best, result);
    }
  }

  /// Prints each figure that was measured beside its limit; false when one is beyond it.
  bool printLimits() const {
    bool allMet = true;
    fmt::print("\n");
    for (const auto& [name, most, measure] : kLimits) {
      const bool isRatio = std::string_view(measure).find('/') != std::string_view::npos;
      if (!best_.contains(name) || (isRatio && !best_.contains(measure))) continue;
      const double figure = best_.at(name) / (isRatio ? best_.at(measure) : 1);
      const std::string unit =
          isRatio ? fmt::format("x {} ({:.2f} / {:.2f} ms)", measure, best_.at(name), best_.at(measure)) : measure;
      fmt::print("{:<15}{:>7.2f}  at most {:<5}{:<38}{}\n", name, figure, most, unit, figure <= most ? "ok" : "MISSED");
      allMet = allMet && figure <= most;
    }
    return allMet;
  }

 private:
  std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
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
