/*
 * Checks that drawing the stage adds nothing to the backend's frame count while the picture stands
 * still, both after a window has opened and after a drag has run out.
 */
#include "engine/sdl/headless_backend.h"
#include "engine/stage.h"
#include "shell/window_factory.h"
#include "support/game.h"

namespace tripod {
namespace {

TEST(StillScreen, DrawsNoFramesUntilSomethingMoves) {
  HeadlessBackend backend;
  Game game(Lord::kVeteran, {.backend = &backend});
  // Asks for a draw after each step, so zero means that the draws themselves were skipped.
  const auto framesDrawnIn = [&](int seconds) {
    const std::int64_t before = backend.framesDrawn();
    for (int step = 0; step < seconds * Stage::kStepsPerSecond; ++step) {
      game.frames(1);
      game.client().stage().draw();
    }
    return backend.framesDrawn() - before;
  };

  game.enterGame("equipment_list");
  game.get<WindowFactory>().showTopNotice(false);  // Its text goes on moving, out of sight.
  EXPECT_GT(framesDrawnIn(1), 0);
  EXPECT_EQ(framesDrawnIn(3), 0);

  game.drag({320, 300}, {320, 500});
  EXPECT_GT(framesDrawnIn(5), 1);
  EXPECT_EQ(framesDrawnIn(3), 0);
}

}  // namespace
}  // namespace tripod
