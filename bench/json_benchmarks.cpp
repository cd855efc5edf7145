#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "benchmarks.h"

namespace tripod {
namespace {

using benchmark::State;

/// The most that the client takes of one reply.
constexpr std::size_t kReplyBytes = std::size_t{16} << 20;
constexpr int kReadings = 5;

/// A reply as large as the client takes: a collection of a hundred thousand records, keyed by id, with numbers as text.
const std::string& hugeReply() {
  static const std::string text = [] {
    std::string reply = R"({"error":{"code":0,"msg":""},"retval":{"errorno":0,"list":{)";
    for (int id = 100'001; reply.size() < kReplyBytes - 200; ++id) {
      reply +=
          fmt::format(R"("{0}":{{"id":"{0}","name":"青龙偃月刀{1}","level":"{2}","star":"{3}","exp":{4},"hero_id":"0",)"
                      R"("lock":false,"attrs":["{5}","0","12.5"],"gems":[]}},)",
                      id, id % 97, id % 60 + 1, id % 6, id * 7, id % 1000);
    }
    reply.back() = '}';
    return reply += "}}";
  }();
  return text;
}

void readOwn(State& state) {
  const std::string& text = hugeReply();
  for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void readWithLibrary(State& state) {
  const std::string& text = hugeReply();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}

}  // namespace

void registerJsonBenchmarks() {
  benchmark::RegisterBenchmark("json/read", readOwn)->Iterations(kReadings)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("json/library", readWithLibrary)->Iterations(kReadings)->Unit(benchmark::kMillisecond);
}

}  // namespace tripod
