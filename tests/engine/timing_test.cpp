/*
 * Checks actions, timers and notifications against the stage's fixed steps, of which 60 make a
 * second here. The fixture's noteStep puts the number of the current step into steps, so a test
 * can name the exact step on which a callback ran. Several tests destroy or cancel things from
 * inside a callback, where the engine must stop whatever depended on them within the same round.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/widgets.h"
#include "support/stage_test.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class TimingTest : public StageTest {
 protected:
  std::function<void()> noteStep() {
    return [this] { steps.push_back(std::lround(stage.time() * Stage::kStepsPerSecond)); };
  }

  Node& node = stage.root().add<Node>();
  Scope scope;
  std::vector<long> steps;
};

TEST_F(TimingTest, ActionsPassThroughTheirMiddleAndEndOnTime) {
  const struct {
    const char* name;
    Action action;
    Vec2 middle;
    Vec2 end;
  } cases[] = {
      {"to", act::moveTo(1, {110, 0}), {60, 0}, {110, 0}},
      {"two at once", act::spawn({act::moveBy(1, {100, 0}), act::moveBy(0.25, {0, 8})}), {60, 8}, {110, 8}},
      {"ease in", act::easeIn(act::moveBy(1, {100, 0}), 2), {35, 0}, {110, 0}},
      {"ease out", act::easeOut(act::moveBy(1, {320, 0}), 0.2), {20, 0}, {330, 0}},
      {"elastic", act::easeElasticOut(act::moveBy(1, {320, 0}), 1), {340, 0}, {330, 0}},
      {"jump", act::jumpTo(1, {110, 0}, 40, 1), {60, 40}, {110, 0}},
      {"spline", act::splineBy(1, {{0, 0}, {30, 50}, {100, 0}}), {40, 50}, {110, 0}},
      {"repeat", act::repeat(act::moveBy(0.01, {1, 0}), 100), {60, 0}, {110, 0}},
  };
  // The middles follow from half the time: easing in at rate 2 covers 0.5² = 0.25 of 100, so 10 +
  // 25 = 35; easing out at 0.2 covers 0.5⁵ = 1/32 of 320, so 10 + 10 = 20. The repeated move is
  // shorter than a step, so several rounds must fit into one.
  for (const auto& example : cases) {
    SCOPED_TRACE(example.name);
    node.setPosition(10, 0);
    node.runAction(example.action);
    wait(0.5);
    EXPECT_LT((node.position() - example.middle).length(), 1e-3);
    wait(0.5);
    EXPECT_LT((node.position() - example.end).length(), 1e-6);
    EXPECT_FALSE(node.hasActions());
  }
}

TEST_F(TimingTest, RepeatsCarryTheirLeftOverTimeEvenUnderAHiddenParent) {
  stage.root().setVisible(false);
  node.runAction(act::repeatForever(act::sequence({act::delay(0.025), act::call(noteStep())})));
  wait(0.1);
  // The calls are due at 1.5, 3, 4.5 and 6 steps; starting each round afresh on a step would give
  // 2, 4 and 6.
  EXPECT_THAT(steps, ElementsAre(2, 3, 5, 6));
}

TEST_F(TimingTest, RotatingToTakesTheShorterWay) {
  node.setRotation(350);
  node.runAction(act::rotateTo(1, 10));
  // Halfway through the 20 degrees by way of 360; the long way round would be at 180.
  wait(0.5);
  EXPECT_NEAR(node.rotation(), 0, 1e-6);
}

TEST_F(TimingTest, PausingAndDetachingHoldActionsAndRemovingEndsThem) {
  Node& child = node.add<Node>();
  child.runAction(act::moveBy(1, {60, 0}));
  child.pauseActions();
  wait(0.5);
  child.resumeActions();
  const auto kept = node.detach();
  wait(0.5);
  stage.root().addChild(kept);
  wait(0.5);
  // Of the three half seconds only the last counts: the first was paused, the second detached.
  EXPECT_NEAR(child.position().x, 30, 1e-6);

  node.removeFromParent();
  EXPECT_FALSE(child.hasActions());
}

TEST_F(TimingTest, ACallThatDestroysItsNodeEndsTheSequence) {
  const std::weak_ptr<Node> life = share(node);
  node.runAction(act::sequence({act::call([this] { stage.root().removeAllChildren(); }), act::call(noteStep())}));
  // A second action on the same node, which must not run once the first has destroyed it.
  node.runAction(act::call(noteStep()));
  stage.step();
  EXPECT_THAT(steps, IsEmpty());
  EXPECT_TRUE(life.expired());
}

TEST_F(TimingTest, AnActionThatThrowsIsReportedOnce) {
  node.runAction(act::repeatForever(act::call([this] { node.find("gone"); })));
  wait(0.1);
  EXPECT_THAT(takeReports(), SizeIs(1));
}

TEST_F(TimingTest, TimersKeepTimeAndCanBeCanceledFromInside) {
  // The callback uses timer by reference, which works because it first runs in the wait below,
  // after the assignment.
  Timer timer = stage.scheduler().every(scope, 0.2, [&] {
    noteStep()();
    if (steps.size() < 3) return;
    timer.cancel();
    stage.scheduler().nextFrame(scope, noteStep());
  });
  wait(2);
  EXPECT_THAT(steps, ElementsAre(12, 24, 36, 37));
  EXPECT_FALSE(timer.active());
}

TEST_F(TimingTest, AScopeEndedWithinAStepSilencesItsTimers) {
  stage.scheduler().nextFrame(scope, [this] { scope.reset(); });
  // Registered second, so the scope is already reset when its turn in the same step comes.
  stage.scheduler().eachFrame(scope, noteStep());
  wait(0.1);
  EXPECT_THAT(steps, IsEmpty());
}

TEST_F(TimingTest, ObserversMayPostObserveAndLeaveWhileCalled) {
  NotificationCenter& center = stage.notifications();
  Scope leaving;
  std::string calls;
  center.observe(scope, "outer", [&] {
    center.observe(scope, "outer", [&] { calls += "late "; });
    leaving.reset();
    center.post("inner");
  });
  center.observe(leaving, "outer", [&] { calls += "gone "; });
  center.observe(scope, "outer", [&] { calls += "last"; });
  center.observe(scope, "inner", [&] { calls += "inner "; });
  // The observer added during the call waits for a later post, the one that left is skipped, and
  // inner is delivered before the outer round goes on.
  center.post("outer");
  EXPECT_EQ(calls, "inner last");
}

}  // namespace
}  // namespace tripod
