/*
 * Runs seeded trials: picks the seeds of a shard, plays each under a trace that names it, and
 * stops after the first failure. A `Trial` hooks into its game's frames to record windows,
 * sometimes draw, and call the test's own watcher.
 */
#include "journeys/ordeal.h"

#include "base/asset_loader.h"
#include "base/numbers.h"
#include "data/tables.h"
#include "engine/backend.h"
#include "engine/stage.h"

namespace tripod {
namespace {

constexpr double kShareThatDraws = 0.3;
constexpr int kFramesPerDraw = 7;
/// Turning a frame's quads into pixels costs far more than listing them.
constexpr int kFramesPerPaint = kFramesPerDraw * 127;

int setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? toInt(value) : fallback;
}

std::uint64_t mixedWithTestName(std::uint64_t seed) {
  // There is no current test outside a running one, so this may be called from within a test only.
  for (const char letter : std::string_view(testing::UnitTest::GetInstance()->current_test_info()->name())) {
    seed = seed * 131 + static_cast<unsigned char>(letter);
  }
  return seed;
}

/// Reading the tables anew for every trial's stand-in would be a good part of its cost.
DriverOptions withSharedTables(DriverOptions options) {
  // Built on first use and kept until exit, since the options carry just a pointer to it.
  static const Tables tables = [] {
    Log log;
    return Tables(AssetLoader(), log);
  }();
  options.realm.tables = &tables;
  return options;
}

std::string counted(const std::set<std::string>& names, std::string_view what) {
  return fmt::format("{} {}: {}", names.size(), what, join({names.begin(), names.end()}, " "));
}

}  // namespace

// `draws_` takes the first number from `random_`, so a repeated seed draws its frames again.
Trial::Trial(Lord lord, std::uint64_t seed, Tally& tally, DriverOptions options)
    : game_(lord, withSharedTables(std::move(options))),
      random_(seed),
      tally_(tally),
      draws_(random_.chance(kShareThatDraws)) {
  game_.watchFrames([this] { afterFrame(); });
}

void Trial::afterFrame() {
  Stage& stage = game_.client().stage();
  ++frames_;
  if (draws_ && frames_ % kFramesPerDraw == 0) stage.draw();
  // 889 is a multiple of 7, so a captured frame has just been drawn.
  if (draws_ && frames_ % kFramesPerPaint == 0) stage.backend().renderer().capture();
  if (const std::string window = game_.window(); !window.empty()) tally_.windows.insert(window);
  if (watcher_) watcher_();
}

std::vector<int> trialSeeds(int usualCount, int shard, int shards) {
  const int first = setting("TRIPOD_SEED", 1);
  std::vector<int> seeds;
  for (int seed = first; seed < first + setting("TRIPOD_TRIALS", usualCount); ++seed) {
    // The second modulo keeps seeds below 1 in range: of 3 shards, seed 0 falls to shard 2.
    if (((seed - 1) % shards + shards) % shards == shard) seeds.push_back(seed);
  }
  return seeds;
}

Tally runTrials(Trials trials, const std::function<void(std::uint64_t seed, Tally& tally)>& play) {
  Tally tally;
  for (const int seed : trialSeeds(trials.usualCount, trials.shard, trials.shards)) {
    if (testing::Test::HasFailure()) break;
    ++tally.trials;
    const std::string trial = fmt::format("TRIPOD_SEED={} TRIPOD_TRIALS=1", seed);
    SCOPED_TRACE(trial);
    tell(trial);
    // An exception becomes a failure, which ends the loop with the tally still printed.
    EXPECT_NO_THROW(play(mixedWithTestName(seed), tally));
  }
  tell(fmt::format("{} trials, {} random moves", tally.trials, tally.moves));
  tell(counted(tally.windows, "windows"));
  tell(counted(tally.commands, "commands"));
  return tally;
}

void tell(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

}  // namespace tripod
