// Runs under xvfb-run: each journey, then random play in the same client, in the real window, for as many minutes as
// TRIPOD_PLAY_MINUTES says, reading how much of the process stays resident. Without that setting it is skipped.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/sdl/window_backend.h"
#include "engine/stage.h"
#include "journeys/journey.h"
#include "journeys/restless_player.h"

namespace tripod {
namespace {

using Minutes = std::chrono::duration<double, std::ratio<60>>;
using std::chrono::steady_clock;

constexpr double kMostMegabytes = 150;
/// Growth allowed from the sixth part of the run (the tenth minute of an hour) to its end.
constexpr double kMostLateGrowth = 0.05;
constexpr int kMovesAfterEachJourney = 200;

double residentMegabytes() {
  double size = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Draws each frame of whichever client is playing in the window, and takes the window's events.
void drawInWindow(Trial& trial, WindowBackend& window) {
  trial.watchFrames([&trial, &window] {
    Stage& stage = trial.game().client().stage();
    window.pumpEvents(stage);
    stage.draw();
  });
}

/// After the journey the player stays in the game and moves about at random.
void playRestlessly(Trial& trial) {
  RestlessPlayer player(trial);
  Game& game = trial.game();
  for (int move = 0; move < kMovesAfterEachJourney; ++move) {
    if (player.isOnLoginRoad()) game.login();
    player.makeAMove();
  }
  game.network().release();
}

TEST(RealWindow, PlaysForLongInBoundedMemory) {
  const char* setting = std::getenv("TRIPOD_PLAY_MINUTES");
  if (setting == nullptr) GTEST_SKIP() << "plays only in a real window, for the minutes that TRIPOD_PLAY_MINUTES gives";
  const Minutes playing(std::strtod(setting, nullptr));

  WindowBackend window("tripod-play-test", kDesignSize);
  Tally tally;
  const auto start = steady_clock::now();
  const auto played = [&] { return Minutes(steady_clock::now() - start); };
  std::optional<double> early;
  double most = 0;
  int journeysPlayed = 0;
  while (played() < playing && !testing::Test::HasFailure()) {
    const Journey& journey = journeys()[static_cast<std::size_t>(journeysPlayed++) % journeys().size()];
    {
      SCOPED_TRACE(journey.name);
      Trial trial(journey.lord, journeysPlayed, tally, {.backend = &window});
      drawInWindow(trial, window);
      journey.play(trial.game());
      playRestlessly(trial);
      most = std::max(most, residentMegabytes());
    }
    const double now = residentMegabytes();
    if (!early && played() >= playing / 6) early = now;
    tell(fmt::format("{:.1f} min, {} journeys ({}): {:.1f} MB resident, {:.1f} MB at most", played().count(),
                     journeysPlayed, journey.name, now, most));
  }

  const double last = residentMegabytes();
  tell(fmt::format("{:.1f} MB at most, {:.1f} MB at the sixth part, {:.1f} MB at the end", most, early.value_or(0),
                   last));
  EXPECT_LE(most, kMostMegabytes);
  ASSERT_TRUE(early.has_value()) << "the run was too short to see its growth";
  EXPECT_LE(last, *early * (1 + kMostLateGrowth));
}

}  // namespace
}  // namespace tripod
