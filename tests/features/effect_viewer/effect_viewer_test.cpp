#include "engine/armature.h"
#include "features/effect_viewer/effect_viewer_window.h"
#include "support/game.h"

namespace tripod {
namespace {

class EffectViewer : public testing::Test {
 protected:
  EffectViewer() {
    game.enterGame();
    game.open(kBattleTestWindow);
  }

  void tap(const char* button, int times = 1) {
    for (int n = 0; n < times; ++n) game.tap(button);
  }

  Armature& playing() { return dynamic_cast<Armature&>(*game.find("pnl_armature").children().front()); }

  Game game;
};

TEST_F(EffectViewer, WrapsBothWaysThroughTheEffects) {
  EXPECT_EQ(game.text("lbl_skill"), "skill_1001");
  tap("btn_left");
  EXPECT_EQ(game.text("lbl_skill"), "skill_2020");
  tap("btn_right");
  tap("btn_right", 29);
  EXPECT_EQ(game.text("lbl_skill"), "skill_2001");
}

TEST_F(EffectViewer, PlaysEveryEffectToItsEndAndAFreshCopyEachTime) {
  for (int n = 0; n < 49; ++n) {
    tap("btn_play");
    const Armature* first = &playing();
    tap("btn_play");
    EXPECT_NE(&playing(), first);
    EXPECT_EQ(game.find("pnl_armature").children().size(), 1);
    const std::string name = game.text("lbl_skill");
    EXPECT_EQ(playing().movement(), "effect") << name;
    bool ended = false;
    playing().onComplete([&] { ended = true; });
    game.until(name, [&] { return ended; });
    tap("btn_right");
  }
  EXPECT_EQ(game.text("lbl_skill"), "skill_1001");
}

TEST_F(EffectViewer, EachCreationAddsTheNamesAgain) {
  tap("btn_right", 3);
  game.open("hero_list");
  game.open(kBattleTestWindow);
  EXPECT_EQ(game.get<BattleTestWindow>().effects().size(), 98u);
  EXPECT_EQ(game.text("lbl_skill"), "skill_1004");
  tap("btn_left", 4);
  EXPECT_EQ(game.text("lbl_skill"), "skill_2020");
}

}  // namespace
}  // namespace tripod
