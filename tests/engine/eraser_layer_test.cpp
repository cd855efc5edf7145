/*
 * Rubs a cover with simulated fingers and checks the percentage it reports as cleared. The fixture
 * collects the reports of a cover in one vector, so a test can see that they never fall and that a
 * stroke which clears nothing new adds none.
 */
#include "engine/widgets/eraser_layer.h"

#include "support/stage_test.h"

namespace tripod {
namespace {

class EraserLayerTest : public StageTest {
 protected:
  EraserLayer& cover(Size size, Vec2 at) {
    auto& layer =
        stage.root().add<EraserLayer>(size, "ggl_top_mask.png", [this](double percent) { reports.push_back(percent); });
    layer.setPosition(at);
    return layer;
  }

  // Goes downwards, so fromY must not be less than toY. From 770 to 135 the moves end at 150, and
  // the last 15 are left to the lift at 135.
  void rub(double fromY, double toY, double x) {
    stage.touchDown({x, fromY});
    for (double y = fromY; y >= toY; y -= 20) stage.touchMove({x, y});
    stage.touchUp({x, toY});
  }

  std::vector<double> reports;
};

TEST_F(EraserLayerTest, MeasuresOnlyThePartOfTheCoverOnTheScreen) {
  // As the scratch card lays it: a third of the cover lies beyond the right edge of the screen.
  EraserLayer& layer = cover({960, 640}, {454.5, 452.5});
  for (double x = 10; x <= 630; x += 30) rub(770, 135, x);
  EXPECT_DOUBLE_EQ(layer.clearedPercent(), 100);
  ASSERT_FALSE(reports.empty());
  EXPECT_DOUBLE_EQ(reports.back(), 100);
  EXPECT_TRUE(std::ranges::is_sorted(reports));
}

TEST_F(EraserLayerTest, ReportsOnlyWhatClearsMore) {
  cover({200, 200}, {320, 480});
  rub(560, 400, 320);
  ASSERT_GT(reports.size(), 1) << "a stroke reports as it goes";
  EXPECT_TRUE(std::ranges::is_sorted(reports));
  EXPECT_GT(reports.back(), 10);
  EXPECT_LT(reports.back(), 60);
  const std::size_t made = reports.size();
  rub(560, 400, 320);
  EXPECT_EQ(reports.size(), made) << "the same stroke again clears nothing";
  tap({100, 100});
  EXPECT_EQ(reports.size(), made) << "a touch beside the cover is not its";
}

}  // namespace
}  // namespace tripod
