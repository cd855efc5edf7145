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

/// The resident size, read now and then while the player plays.
class Readings {
 public:
  explicit Readings(Minutes playing) : playing_(playing) {}

  bool timeIsUp() const { return played() >= playing_; }
  void read(std::string_view where) {
    const double now = residentMegabytes();
    most_ = std::max(most_, now);
    if (!early_ && played() >= playing_ / 6) early_ = now;
    last_ = now;
    tell(fmt::format("{:.1f} min, {}: {:.1f} MB resident", played().count(), where, now));
  }

  double most() const { return most_; }
  std::optional<double> early() const { return early_; }
  double last() const { return last_; }

 private:
  Minutes played() const { return Minutes(steady_clock::now() - start_); }

  Minutes playing_;
  steady_clock::time_point start_ = steady_clock::now();
  double most_ = 0;
  std::optional<double> early_;
  double last_ = 0;
};

/// After the journey the player stays in the game and moves about at random.
void playRestlessly(Trial& trial, Readings& readings) {
  constexpr int kMovesPerReading = 50;
  RestlessPlayer player(trial);
  Game& game = trial.game();
  for (int move = 1; move <= kMovesAfterEachJourney && !readings.timeIsUp(); ++move) {
    if (player.isOnLoginRoad()) game.login();
    player.makeAMove();
    if (move % kMovesPerReading == 0) readings.read(fmt::format("{} random moves", move));
  }
  game.network().release();
}

TEST(RealWindow, PlaysForLongInBoundedMemory) {
  const char* setting = std::getenv("TRIPOD_PLAY_MINUTES");
  if (setting == nullptr) GTEST_SKIP() << "plays only in a real window, for the minutes that TRIPOD_PLAY_MINUTES gives";

  WindowBackend window("tripod-play-test", kDesignSize);
  Tally tally;
  Readings readings(Minutes(std::strtod(setting, nullptr)));
  for (std::size_t played = 0; !readings.timeIsUp() && !testing::Test::HasFailure(); ++played) {
    const Journey& journey = journeys()[played % journeys().size()];
    SCOPED_TRACE(journey.name);
    Trial trial(journey.lord, played, tally, {.backend = &window});
    drawInWindow(trial, window);
    journey.play(trial.game());
    readings.read(journey.name);
    playRestlessly(trial, readings);
  }

  tell(fmt::format("{:.1f} MB at most, {:.1f} MB at the sixth part, {:.1f} MB at the end", readings.most(),
                   readings.early().value_or(0), readings.last()));
  EXPECT_LE(readings.most(), kMostMegabytes);
  ASSERT_TRUE(readings.early().has_value()) << "the run was too short to see its growth";
  EXPECT_LE(readings.last(), *readings.early() * (1 + kMostLateGrowth));
}

}  // namespace
}  // namespace tripod
