/*
 * Exercises the scene tree: lookup by name, drawing order, transforms, cloning, and how pictures,
 * masks and labels appear. Structural tests ask the nodes directly, while drawing tests render a
 * frame and read single pixels back. Those that need a picture first paint one, save it as a
 * screenshot and register it as an atlas.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "engine/widgets/mask_layer.h"
#include "support/stage_test.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class NodeTest : public StageTest {
 protected:
  static Panel& named(Node& parent, const char* name) {
    auto& panel = parent.add<Panel>();
    panel.setName(name);
    return panel;
  }

  // Draws a new frame on each call, so a change made just before is seen. Design y counts up and
  // picture rows count down, so y 0 is row 959.
  Color shownAt(int x, int y) {
    stage.draw();
    return backend.renderer().capture().at(x, 959 - y);
  }

  /// "blue.png": 30 by 30, nine-sliced, with red in its top left border of 10.
  void writeAtlas() {
    // Painted at the top left of the 960 high screen, so that the screenshot has the picture at
    // the origin of the atlas rect.
    backend.renderer().show({{.box = {0, 930, 30, 30}, .color = kBlue}, {.box = {0, 950, 10, 10}, .color = kRed}});
    writeAsset("images/frames.json",
               R"({"blue.png": {"atlas": "images/a.png", "rect": [0, 0, 30, 30], "slice": [10, 10, 5, 5]}})");
    ASSERT_TRUE(backend.renderer().saveScreenshot(folder.path() / "images/a.png"));
  }
};

TEST_F(NodeTest, TheNearestNameWinsAndAMissIsNamed) {
  Node& deep = named(named(stage.root(), "row"), "icon");
  Node& near = named(stage.root(), "icon");

  // The deep icon was attached first, so a depth-first search would return that one.
  EXPECT_EQ(&stage.root().find("icon"), &near);
  EXPECT_EQ(&stage.root().find("row/icon"), &deep);
  EXPECT_THAT([&] { stage.root().find("row/gone"); }, ThrowsMessage<std::exception>(HasSubstr("row/gone")));
  EXPECT_THAT([&] { stage.root().find<Label>("icon"); }, ThrowsMessage<std::exception>(HasSubstr("another kind")));
}

TEST_F(NodeTest, ChildrenStandInOrderOfZAndThenOfAttachment) {
  for (const char* name : {"a", "b", "c", "d"}) named(stage.root(), name);
  stage.root().find("a").setZ(1);
  stage.root().find("d").setZ(-1);
  // b ties with c at 0 and must keep its place before it; moving it behind its equals would give
  // "dcba".
  stage.root().find("b").setZ(0);

  std::string order;
  for (const auto& child : stage.root().children()) order += child->name();
  EXPECT_EQ(order, "dbca");
}

TEST_F(NodeTest, CoordinatesFollowAnchorScaleAndRotation) {
  auto& outer = stage.root().add<Panel>(Size{100, 40});
  outer.setAnchor({0.5, 0.5});
  outer.setPosition(300, 300);
  outer.setScale(-2, 1);
  outer.setRotation(90);
  auto& inner = outer.add<Node>();
  inner.setPosition(100, 20);

  // From the anchor at (50, 20) the point lies at (50, 0); scaling makes that (-100, 0) and a
  // clockwise quarter turn (0, 100), which added to (300, 300) gives (300, 400).
  EXPECT_LT((inner.toWorld({}) - Vec2{300, 400}).length(), 1e-9);
  EXPECT_LT((outer.toLocal({300, 400}) - Vec2{100, 20}).length(), 1e-9);
}

TEST_F(NodeTest, ACloneIsDeepButHasNoHandlersOrActions) {
  auto& row = stage.root().add<Panel>(Size{100, 100});
  row.add<Label>("关羽").setName("lbl");
  row.onTap([] {});
  row.runAction(act::delay(1));

  const auto copy = row.clone();
  copy->setText("lbl", 12);

  EXPECT_EQ(row.find("lbl").text(), "关羽");
  EXPECT_EQ(copy->find("lbl").text(), "12");
  EXPECT_EQ(copy->size(), row.size());
  EXPECT_FALSE(copy->isTouchable() || copy->hasActions() || copy->isOnStage());
}

TEST_F(NodeTest, OpacityAndClippingReachDownTheTree) {
  auto& window = stage.root().add<Panel>(Size{100, 100});
  window.setClipping(true);
  window.setOpacity(128);
  window.add<Node>().add<Panel>(Size{200, 200}, kRed);

  EXPECT_NEAR(shownAt(50, 50).r, 128, 2);
  EXPECT_EQ(shownAt(150, 50), kBlack);
}

TEST_F(NodeTest, PicturesAreSlicedCutAndGreyed) {
  writeAtlas();
  auto& bar = stage.root().add<LoadingBar>("blue.png");
  bar.setAnchor({});
  bar.setSize({200, 100});
  bar.setPercent(50);
  // The red corner keeps its 10 pixels: stretched along with the bar it would be about 67 by 33,
  // and both blue points would be red. Half of 200 ends at x 100, so 105 is bare.
  EXPECT_THAT((std::array{shownAt(5, 95), shownAt(15, 95), shownAt(5, 85), shownAt(105, 50)}),
              ElementsAre(kRed, kBlue, kBlue, kBlack));

  auto& button = stage.root().add<Button>("blue.png");
  button.setPosition(300, 300);
  button.setEnabled(false);
  const Color grey = shownAt(305, 295);
  EXPECT_TRUE(grey.r == grey.b && grey != kBlack);
  button.setEnabled(true);
  EXPECT_EQ(shownAt(305, 295), kBlue);
}

TEST_F(NodeTest, AMaskCoversAllButItsHole) {
  writeAtlas();
  stage.root().add<MaskLayer>(kRed, "blue.png").setHole(Vec2{100, 100});

  EXPECT_EQ(shownAt(100, 100), kBlack);
  EXPECT_THAT((std::array{shownAt(80, 100), shownAt(120, 100), shownAt(100, 80), shownAt(100, 120)}),
              testing::Each(kRed));
}

TEST_F(NodeTest, LabelsWrapAndShrinkToTheirWidth) {
  auto& label = stage.root().add<Label>("步兵克制弓兵弓兵克制骑兵", 20);
  const Size line = label.size();
  label.setMaxWidth(line.width / 2);
  EXPECT_EQ(label.size(), line * 0.5);
  // Lifts the width limit first, so that the height below is that of unshrunk lines: twelve
  // characters of about 20 make 240, which takes two lines of 130.
  label.setMaxWidth(0);
  label.setWrap(130);
  EXPECT_EQ(label.size().width, 130);
  EXPECT_NEAR(label.size().height, 2 * line.height, 1);
}

}  // namespace
}  // namespace tripod
