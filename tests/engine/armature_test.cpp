/*
 * Plays small JSON animations on a test stage and compares events, bone positions and reports with
 * values worked out by hand. The fixture writes the hero animation that most tests share. An
 * armature made through watched() records its events in one list, each with the frame it came in,
 * so a test can check order and timing together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/stage_test.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ArmatureTest : public StageTest {
 protected:
  ArmatureTest() {
    writeAsset("ani/hero.json", R"({
      "bones": [{"name": "body", "at": [10, 0]}, {"name": "head", "parent": "body", "y": 50},
                {"name": "sign", "displays": [{"type": "label", "text": "a"}, {"type": "label", "text": "b"}]},
                {"name": "spark", "copies": 4, "stagger": 0.1}],
      "movements": {
        "attack": {"events": {"end": 1}, "bones": {
          "body": [{"t": 0.5, "opacity": 55, "event": "hit"}, {"t": 1, "x": 110, "ease": "in"}],
          "sign": [{"t": 0.5, "display": 1}]}},
        "idle": {"loop": true, "duration": 0.5},
        "burst": {"bones": {"spark": [{"t": 1, "y": 100}]}}}})");
  }

  Armature& watched(const char* animation) {
    auto& armature = stage.root().add<Armature>(animation);
    armature.onFrameEvent([this](const std::string& event) { note(event); });
    armature.onMovementEvent([this](MovementEvent event, const std::string& movement) {
      // The array is indexed by the value of the event, so its order has to match that of
      // MovementEvent.
      note(movement + std::array{" start", " complete", " loop"}[static_cast<std::size_t>(event)]);
    });
    return armature;
  }

  void note(const std::string& event) { events.push_back(fmt::format("{:.0f} {}", stage.time() * 60, event)); }

  std::vector<std::string> events;
};

TEST_F(ArmatureTest, EventsComeInOrderAtTheArmaturesSpeed) {
  Armature& hero = watched("hero");
  hero.setSpeed(2);
  hero.play("attack");
  wait(1);
  // Movements count from 0 in the order of the file, so 1 is idle. The 60 paused frames delay even
  // its start, to frame 121, and at double speed its 0.5 s take 15 frames.
  hero.play(1);
  hero.pause();
  wait(1);
  hero.resume();
  wait(0.5);
  EXPECT_THAT(events, ElementsAre("1 attack start", "15 hit", "30 end", "30 attack complete", "121 idle start",
                                  "135 idle loop", "150 idle loop"));
}

TEST_F(ArmatureTest, AHandlerThatStopsRestartsOrRemovesCutsTheRestOff) {
  // "end" comes in the same frame as the completion of attack but just before it, so each of these
  // actions has to keep attack from completing. The false overrides idle's own loop, since a
  // looping movement reports loops and not a completion.
  const std::pair<std::function<void(Armature&)>, std::vector<std::string>> cases[] = {
      {&Armature::stop, {}},
      {&Armature::removeFromParent, {}},
      {[](Armature& hero) { hero.play("idle", false); }, {"idle"}},
  };
  for (const auto& [interrupt, expected] : cases) {
    std::vector<std::string> completed;
    auto& hero = stage.root().add<Armature>("hero");
    hero.onFrameEvent([&hero, interrupt = interrupt](const std::string& event) {
      if (event == "end") interrupt(hero);
    });
    hero.onComplete([&] { completed.push_back(hero.movement()); });
    hero.play("attack");
    wait(3);
    EXPECT_EQ(completed, expected);
  }
}

TEST_F(ArmatureTest, BonesCarryTheirDisplaysThroughTheKeyframes) {
  auto& hero = stage.root().add<Armature>("hero");
  const auto portrait = stage.make<Panel>();
  const auto greyPortrait = stage.make<Panel>();
  hero.bone("head").setDisplay(portrait);
  hero.bone("head").setDisplay(greyPortrait, 1);
  EXPECT_FALSE(greyPortrait->isShown());
  hero.bone("head").showDisplay(1);
  hero.play("attack");
  wait(0.5);

  // The key at 0.5 sets no x, so x eases over the whole second: 10 + 100 * 0.5 * 0.5 = 35. The
  // head sits 50 above its parent, the body.
  EXPECT_LT((greyPortrait->toWorld({}) - Vec2{35, 50}).length(), 1e-6);
  EXPECT_TRUE(greyPortrait->isShown() && !portrait->isShown());
  EXPECT_EQ(hero.bone("body").opacity(), 55);
  EXPECT_EQ(hero.bone("sign").displayIndex(), 1);
  EXPECT_EQ(hero.clone()->children().size(), hero.children().size());

  // Playing puts the bones back in their resting pose at once, without waiting for a step.
  hero.play("idle");
  EXPECT_EQ(hero.bone("body").position(), Vec2(10, 0));
  EXPECT_EQ(hero.bone("sign").displayIndex(), 0);
}

TEST_F(ArmatureTest, CopiesAreTurnedAndStartLater) {
  auto& burst = stage.root().add<Armature>("hero");
  burst.removeOnComplete();
  burst.play("burst");
  wait(1.2);
  // The last of the four copies starts 3 * 0.1 s late, so after 1.2 s it has moved 90, turned by
  // 270 degrees. The movement ends with that copy, at 1.3 s.
  EXPECT_LT((burst.children().back()->position() - Vec2{-90, 0}).length(), 1e-6);
  wait(0.1);
  EXPECT_TRUE(stage.root().children().empty());
}

TEST_F(ArmatureTest, ABrokenFileIsNamedAndWhoeverWaitsForItGoesOn) {
  writeAsset("ani/bad.json",
             R"({"bones": [{"name": "glow"}], "movements": {"in": {"bones": {"glow": [{"t": 1, "opactiy": 0}]}}}})");
  Armature& bad = watched("bad");
  bad.bone("glow").setDisplay(stage.make<Panel>());
  // Though asked to loop, a movement that could not be read starts and completes in the first
  // frame.
  bad.play("in", true);
  stage.step();
  EXPECT_THAT(takeReports(), ElementsAre(HasSubstr(R"(ani/bad.json > in > glow: unknown key "opactiy")")));
  EXPECT_THAT(events, ElementsAre("1  start", "1  complete"));
}

}  // namespace
}  // namespace tripod
