// Every journey again, with one reply spoiled at a time.

#include <gtest/gtest-spi.h>

#include "engine/stage.h"
#include "journeys/journey.h"
#include "journeys/ordeal.h"
#include "shell/loading.h"
#include "shell/window_factory.h"

namespace tripod {
namespace {

constexpr int kShards = 8;
constexpr int kUsualTrials = 96;

enum class Fault { kMissing, kNull, kWrongType, kNegative, kHuge, kCutOff, kStatus500, kNoAnswer, kLate };
constexpr const char* kFaultNames[] = {"a field missing",   "a null",        "a wrong type",
                                       "a negative number", "a huge number", "a cut-off body",
                                       "status 500",        "no answer",     "a late answer"};
/// There are many fields to spoil, and each of the other faults needs to be tried but once.
constexpr double kShareOfFieldFaults = 0.7;

Json spoilValue(const Json& value, Fault fault, Random& random) {
  if (fault == Fault::kNegative) return random.pick(std::array{-1.0, -2e9, -1e300});
  if (fault == Fault::kHuge) return random.pick(std::array{99999.0, 2147483647.0, 1e300});
  if (fault != Fault::kWrongType) return {};
  if (value.isList() || value.isRecord()) return random.pick(std::array<Json, 2>{"../字", 7});
  return random.pick(std::array<Json, 3>{"../字", Json::list(), Json{{"id", 1}}});
}

/// Spoils one field somewhere below `value`, and appends its path to `where`.
Json spoilField(Json value, Fault fault, Random& random, std::string& where) {
  constexpr double kChanceToGoDeeper = 0.85;
  const auto spoilChild = [&](const Json& child) {
    const bool deeper = !(child.fields().empty() && child.items().empty()) && random.chance(kChanceToGoDeeper);
    return deeper ? spoilField(child, fault, random, where) : spoilValue(child, fault, random);
  };

  if (!value.fields().empty()) {
    const auto [key, child] = random.pick(value.fields());
    where += "." + key;
    value.set(key, spoilChild(child));
    if (fault == Fault::kMissing && !value.has(key)) value.erase(key);
    return value;
  }
  std::vector<Json> items = value.items();
  if (items.empty()) return spoilValue(value, fault, random);
  const int index = random.between(0, std::ssize(items) - 1);
  where += fmt::format("[{}]", index);
  items[index] = spoilChild(items[index]);
  if (fault == Fault::kMissing && items[index].isNull()) items.erase(items.begin() + index);
  return Json::list(std::move(items));
}

std::string spoilReply(const std::string& text, Fault fault, Random& random, std::string& where) {
  if (fault == Fault::kLate) return text;
  if (fault == Fault::kCutOff) return text.substr(0, text.size() / 2);
  // The transport hands both a bad status and a time-out on as an empty text.
  if (fault == Fault::kStatus500 || fault == Fault::kNoAnswer) return "";

  Json body = Json::parse(text).value_or(Json());
  if (!body.has("retval")) return spoilField(body, fault, random, where).dump();
  body.set("retval", spoilField(body["retval"], fault, random, where));
  return body.dump();
}

/// While it lives, a failed expectation is no failure: it ends the journey, as a failed touch does.
class EndAtFirstSurprise final : public testing::ScopedFakeTestPartResultReporter {
 public:
  EndAtFirstSurprise() : ScopedFakeTestPartResultReporter(nullptr) {}
  void ReportTestPartResult(const testing::TestPartResult& result) override { throw DriverError(result.summary()); }
};

/// The commands that the journey sends when all goes well, each once, with how often it is sent.
std::vector<std::pair<std::string, int>> commandsOf(const Journey& journey) {
  Game game(journey.lord);
  std::map<std::string, int> counts;
  game.network().setFilter([&](const Network::Request& request, const std::string& text) {
    ++counts[request.command];
    return text;
  });
  journey.play(game);
  return {counts.begin(), counts.end()};
}

/// Leaves for the home screen by the bottom bar, where the player can.
void walkAway(Game& game) {
  for (const char* path : {"btn_close", "bottom/btn_1"}) {
    if (game.canTap(path)) game.tap(path);
  }
}

void playSpoiled(const Journey& journey, const std::string& command, int repliesBefore, Random& random) {
  const auto fault =
      static_cast<Fault>(random.chance(kShareOfFieldFaults) ? random.between(0, 4) : random.between(5, 8));
  Game game(journey.lord);
  game.network().setFilter([&](const Network::Request& request, const std::string& text) {
    if (request.command != command || repliesBefore-- != 0) return text;
    if (fault == Fault::kNoAnswer || fault == Fault::kLate) game.network().hold(command);
    std::string where = command;
    const std::string spoiled = spoilReply(text, fault, random, where);
    std::puts(fmt::format("  {} in {}", kFaultNames[static_cast<int>(fault)], where).c_str());
    std::fflush(stdout);
    return spoiled;
  });

  try {
    const EndAtFirstSurprise endAtFirstSurprise;
    journey.play(game);
  } catch (const DriverError&) {
    // A spoiled journey need not reach its goal.
  }
  game.network().setFilter({});
  if (fault == Fault::kLate) walkAway(game);
  game.network().release();
  game.wait(1);
  expectAWayHome(game, random);
}

class BadServer : public testing::TestWithParam<int> {};

TEST_P(BadServer, NeverCrashesOrTrapsThePlayer) {
  std::map<const Journey*, std::vector<std::pair<std::string, int>>> commands;
  for (const int seed : trialSeeds(kUsualTrials, GetParam(), kShards)) {
    Random random(seed);
    const Journey& journey = journeys()[seed % journeys().size()];
    if (!commands.contains(&journey)) commands[&journey] = commandsOf(journey);
    const auto& [command, count] = random.pick(commands[&journey]);

    const std::string trial = fmt::format("TRIPOD_SEED={} TRIPOD_TRIALS=1 ({})", seed, journey.name);
    SCOPED_TRACE(trial);
    std::puts(trial.c_str());
    EXPECT_NO_THROW(playSpoiled(journey, command, random.between(0, count - 1), random));
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, BadServer, testing::Range(0, kShards));

}  // namespace
}  // namespace tripod
