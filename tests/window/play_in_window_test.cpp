// Runs under xvfb-run: each journey, then random play in the same client, in the real window, for as many minutes as
// TRIPOD_PLAY_MINUTES says, reading how much of the process stays resident. Without that setting it is skipped.

#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <optional>
#include <vector>

#include "engine/sdl/window_backend.h"
#include "engine/stage.h"
#include "journeys/journey.h"
#include "journeys/restless_player.h"
#include "resident.h"

namespace tripod {
namespace {

using Minutes = std::chrono::duration<double, std::ratio<60>>;
using std::chrono::steady_clock;

constexpr double kMostMegabytes = 150;
/// From then on the most that is resident may exceed the most before by this share. Readings swing by a fifth with
/// what the moves have just opened, so only the highest are compared.
constexpr Minutes kWarm{10};
constexpr double kMostLateGrowth = 0.05;
/// Each reading is taken once the player has paused for this long, so that what was freed has gone back.
constexpr double kPause = 2.5;

/// Draws each frame of whichever client is playing in the window, and takes the window's events.
void drawInWindow(Trial& trial, WindowBackend& window) {
  trial.watchFrames([&trial, &window] {
    Stage& stage = trial.game().client().stage();
    window.pumpEvents(stage);
    window.returnFreedMemory();
    stage.draw();
  });
}

/// The resident size, read now and then while the player plays.
class Readings {
 public:
  explicit Readings(Minutes playing) : playing_(playing) {}

  bool timeIsUp() const { return played() >= playing_; }
  /// Each journey and the random moves after it share the same time, so that all of them are played in the warming
  /// and, in an hour, again and again. A tenth of the warming is left for the last journey, whose own steps take what
  /// they take.
  Minutes shareOfEachJourney() const {
    constexpr double kShareForTheRounds = 0.9;
    return std::min(playing_, kWarm) * kShareForTheRounds / static_cast<double>(journeys().size());
  }
  Minutes played() const { return Minutes(steady_clock::now() - start_); }
  void read(std::string_view where) {
    const double now = residentMegabytes();
    double& most = played() < kWarm ? mostWarming_ : mostWarm_;
    most = std::max(most, now);
    const struct mallinfo2 heap = mallinfo2();
    tell(fmt::format("{:.1f} min, {}: {:.1f} MB resident, heap {:.1f} MB in use, {:.1f} MB free, {:.1f} MB mapped",
                     played().count(), where, now, static_cast<double>(heap.uordblks) / 1e6,
                     static_cast<double>(heap.fordblks) / 1e6, static_cast<double>(heap.hblkhd) / 1e6));
  }

  double most() const { return std::max(mostWarming_, mostWarm_); }
  double mostWarming() const { return mostWarming_; }
  /// Zero for a run shorter than the warming.
  double mostWarm() const { return mostWarm_; }

 private:
  Minutes playing_;
  steady_clock::time_point start_ = steady_clock::now();
  double mostWarming_ = 0;
  double mostWarm_ = 0;
};

/// After the journey the player stays in the game and moves about at random: in the first round until `until`, and in
/// a later one as many moves as in the first, so that every round plays the same moves. Gives the moves made.
int playRestlessly(Trial& trial, Readings& readings, Minutes until, std::optional<int> asInTheFirstRound) {
  RestlessPlayer player(trial);
  Game& game = trial.game();
  int moves = 0;
  constexpr int kFewestMoves = 5;
  const auto goesOn = [&] {
    if (asInTheFirstRound) return moves < *asInTheFirstRound;
    return moves < kFewestMoves || readings.played() < until;
  };
  for (; goesOn() && !readings.timeIsUp(); ++moves) {
    if (player.isOnLoginRoad()) game.login();
    player.makeAMove();
  }
  game.network().release();
  game.wait(kPause);
  readings.read(fmt::format("{} random moves", moves));
  return moves;
}

TEST(RealWindow, PlaysForLongInBoundedMemory) {
  const char* setting = std::getenv("TRIPOD_PLAY_MINUTES");
  if (setting == nullptr) GTEST_SKIP() << "plays only in a real window, for the minutes that TRIPOD_PLAY_MINUTES gives";
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "under the address sanitizer the resident size says nothing of the game's";
#endif

  WindowBackend window("tripod-play-test", kDesignSize);
  Tally tally;
  Readings readings(Minutes(std::strtod(setting, nullptr)));
  std::size_t played = 0;
  std::vector<std::optional<int>> movesInTheFirstRound(journeys().size());
  for (; !readings.timeIsUp() && !testing::Test::HasFailure(); ++played) {
    // Each round of the journeys plays the same moves again, so that later readings compare with those of one play.
    const std::size_t seed = played % journeys().size();
    const Journey& journey = journeys()[seed];
    SCOPED_TRACE(journey.name);
    Trial trial(journey.lord, seed, tally, {.backend = &window});
    drawInWindow(trial, window);
    journey.play(trial.game());
    trial.game().wait(kPause);
    readings.read(journey.name);
    std::optional<int>& moves = movesInTheFirstRound[seed];
    const int made =
        playRestlessly(trial, readings, readings.shareOfEachJourney() * static_cast<double>(played + 1), moves);
    if (!moves) moves = made;
  }

  tell(fmt::format("{} journeys of {} played, {} windows met", played, journeys().size(), tally.windows.size()));
  tell(fmt::format("{:.1f} MB at most in the first ten minutes, {:.1f} MB at most later", readings.mostWarming(),
                   readings.mostWarm()));
  EXPECT_LE(readings.most(), kMostMegabytes);
  EXPECT_LE(readings.mostWarm(), readings.mostWarming() * (1 + kMostLateGrowth));
}

}  // namespace
}  // namespace tripod
