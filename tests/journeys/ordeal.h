#pragma once

#include <set>

#include "base/random.h"
#include "support/game.h"

namespace tripod {

/// What the trials of one test have come across.
struct Tally {
  int trials = 0;
  int moves = 0;
  std::set<std::string> windows;
  std::set<std::string> commands;
};

/// One seeded game under hard conditions. Some trials draw their frames too.
class Trial {
 public:
  Trial(Lord lord, std::uint64_t seed, Tally& tally, DriverOptions options = {});

  Game& game() { return game_; }
  Random& random() { return random_; }
  Tally& tally() { return tally_; }
  /// As `Driver::watchFrames`, which the trial uses itself.
  void watchFrames(std::function<void()> watcher) { watcher_ = std::move(watcher); }

 private:
  void afterFrame();

  Game game_;
  Random random_;
  Tally& tally_;
  bool draws_;
  int frames_ = 0;
  std::function<void()> watcher_;
};

/// The seeds of a test's trials. TRIPOD_SEED names the first and TRIPOD_TRIALS their number, for the long form and for
/// repeating a failure. The test is split into `shards`, and each takes the seeds that fall to it, so that a seed is
/// played once and a failure is repeated by naming its seed and its shard.
std::vector<int> trialSeeds(int usualCount, int shard = 0, int shards = 1);

/// One shard of a test's trials, of `usualCount` in all.
struct Trials {
  int usualCount = 1;
  int shard = 0;
  int shards = 1;
};

/// Plays the shard's trials until one fails, naming each seed first, and prints and returns their tally. The test's
/// name is mixed into the seeds, so that no two tests make the same choices.
Tally runTrials(Trials trials, const std::function<void(std::uint64_t seed, Tally& tally)>& play);

/// Prints at once, so that the line outlives a crash.
void tell(const std::string& line);

}  // namespace tripod
