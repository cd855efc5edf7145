/*
 * Sends touches at fixed points through the stage and checks which widget gets them and what its
 * handlers hear. The listener helper builds a panel that writes its beginnings, cancellations and
 * taps into heard, so a test reads the course of a press from one list, in order. Touching down
 * picks the widget; what happens to the finger or the widget afterwards decides whether the press
 * ends as a tap, a cancellation or in silence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/stage_test.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec2 kInside{50, 50};
constexpr Vec2 kOutside{500, 500};

class TouchTest : public StageTest {
 protected:
  /// 100 by 100 at the origin; notes all but the moves.
  Panel& listener(Node& parent, const std::string& name) {
    auto& panel = parent.add<Panel>(Size{100, 100});
    panel.onTouch([this, name](const Touch& touch) {
      if (touch.phase == TouchPhase::kBegan) heard.push_back(name + " began");
      if (touch.phase == TouchPhase::kCanceled) heard.push_back(name + " canceled");
    });
    panel.onTap([this, name] { heard.push_back(name + " tapped"); });
    return panel;
  }

  std::vector<std::string> heard;
};

TEST_F(TouchTest, TheTopmostWidgetThatCanBeTouchedTakesIt) {
  const struct {
    const char* name;
    std::function<void(Panel& parent, Panel& top)> change;
    bool topTakesIt;
  } cases[] = {
      {"as it is", [](Panel&, Panel&) {}, true},
      {"transparent", [](Panel&, Panel& top) { top.setOpacity(0); }, true},
      {"outside its parent",
       [](Panel& parent, Panel&) {
         parent.setSize({10, 10});
       },
       true},
      {"hidden", [](Panel&, Panel& top) { top.setVisible(false); }, false},
      {"disabled", [](Panel&, Panel& top) { top.setEnabled(false); }, false},
      {"parent hidden", [](Panel& parent, Panel&) { parent.setVisible(false); }, false},
      {"parent disabled", [](Panel& parent, Panel&) { parent.setEnabled(false); }, false},
      {"parent lower", [](Panel& parent, Panel&) { parent.setZ(-1); }, false},
      {"shrunk to nothing", [](Panel& parent, Panel&) { parent.setScale(0); }, false},
      {"clipped away", [](Panel& parent, Panel&) { parent.setClipping(true); }, false},
  };
  for (const auto& example : cases) {
    stage.root().removeAllChildren();
    Panel& bottom = listener(stage.root(), "bottom");
    // At 20 by 20 it does not reach kInside, though its child does: that touch still goes to top
    // until the parent clips.
    auto& parent = stage.root().add<Panel>(Size{20, 20});
    Panel& top = listener(parent, "top");
    example.change(parent, top);
    EXPECT_EQ(stage.nodeAt(kInside), example.topTakesIt ? &top : &bottom) << example.name;
  }
}

TEST_F(TouchTest, AWidgetThatDoesNotSwallowSharesTheTouch) {
  listener(stage.root(), "bottom");
  listener(stage.root(), "middle");
  listener(stage.root(), "top").setSwallowTouches(false);
  tap(kInside);
  // The middle one swallows, so the touch ends there and bottom hears nothing.
  EXPECT_THAT(heard, ElementsAre("top began", "middle began", "top tapped", "middle tapped"));
}

TEST_F(TouchTest, ATapNeedsTheFingerToLiftWhereItStillReachesTheWidget) {
  Panel& button = listener(stage.root(), "button");
  stage.touchDown(kInside);
  stage.touchMove(kOutside);
  EXPECT_FALSE(button.isPressed());
  // Coming back before lifting still makes a tap, though the button was not pressed while the
  // finger was outside.
  stage.touchUp(kInside);

  stage.touchDown(kInside);
  stage.touchUp(kOutside);

  stage.touchDown(kInside);
  // Put over the button in mid-press, this takes the point where the finger lifts, so the button
  // is canceled.
  stage.root().add<Panel>(kDesignSize).setTouchable(true);
  stage.touchUp(kInside);

  EXPECT_THAT(heard, ElementsAre("button began", "button tapped", "button began", "button canceled", "button began",
                                 "button canceled"));
  EXPECT_FALSE(button.isPressed());
}

TEST_F(TouchTest, AScrollingAncestorTakesOverAndThePressedChildIsCanceled) {
  auto& list = stage.root().add<ScrollView>();
  list.setSize({100, 100});
  list.setInnerSize({100, 1000});
  listener(list.childHolder(), "row").setY(900);

  stage.touchDown({50, 10});
  // A drag of 80 along the list turns the press into a scroll, so the row hears a cancellation
  // instead of a tap.
  stage.touchMove({50, 90});
  stage.touchUp({50, 90});
  EXPECT_THAT(heard, ElementsAre("row began", "row canceled"));
}

TEST_F(TouchTest, AHandlerMayDestroyItsWidgetAndReplaceItself) {
  auto& button = stage.root().add<Panel>().add<Panel>(Size{100, 100});
  const std::weak_ptr<Node> life = share(button);
  // The captured word is too long for the usual small-string buffer and lives on the heap, so
  // reading it after the handler was replaced shows whether the running handler and its widget
  // were kept until it returned.
  button.onTap([this, &button, word = std::string(40, 'x')] {
    stage.root().removeAllChildren();
    button.onTap(nullptr);
    EXPECT_EQ(button.parent(), nullptr);
    heard.push_back(word);
  });
  tap(kInside);
  EXPECT_THAT(heard, ElementsAre(std::string(40, 'x')));
  EXPECT_TRUE(life.expired());
}

TEST_F(TouchTest, AWidgetRemovedDuringThePressHearsNoMore) {
  listener(stage.root(), "button");
  stage.touchDown(kInside);
  // Drops the button's began, so that the list stays empty only if neither the removed widget nor
  // its successor hears the lift.
  heard.clear();
  stage.root().removeAllChildren();
  listener(stage.root(), "successor");
  stage.touchUp(kInside);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchTest, AHandlerThatThrowsIsReportedAndPlayGoesOn) {
  stage.root().add<Panel>(Size{100, 100}).onTap([this] { stage.root().find("lbl_gone"); });
  tap(kInside);
  EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("lbl_gone")));
}

TEST_F(TouchTest, OnlyThePlayerMakesACheckBoxCallBack) {
  auto& box = stage.root().add<CheckBox>();
  box.setSize({200, 200});
  std::vector<bool> changes;
  box.onChange([&](bool selected) { changes.push_back(selected); });
  // Set from code, this calls nobody; the two taps then report false and true.
  box.setSelected(true);
  tap(kInside);
  tap(kInside);
  EXPECT_THAT(changes, ElementsAre(false, true));
}

}  // namespace
}  // namespace tripod
