/*
 * Runs the beginner's guide against a table of three small steps and checks which touches its
 * overlay lets through. The fixture registers an empty window, enters the game and swaps in the
 * steps; a test then calls resume() and posts moments, and a moment that matches the current
 * step's command moves the guide on. The last tests use the overlay directly, with finger hints
 * that take a tap anywhere and hole hints that block all but one spot.
 */
#include "common/guide/help_nav.h"
#include "common/guide/help_nav_overlay.h"
#include "data/guide_rows.h"
#include "data/tables.h"
#include "engine/stage.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/remoting_client.h"
#include "shell/signals.h"
#include "shell/window.h"
#include "support/game.h"

namespace tripod {
namespace {

// Holds just a backdrop, so that a step can open a window without bringing in the behaviour of a
// real one.
class BlankWindow final : public WINDOW {
 public:
  static constexpr auto kName = "blank";
  explicit BlankWindow(Client& client) : WINDOW(client, kName, "brisko/parts/backdrop.json") {}
};

class Guide : public testing::Test {
 protected:
  // The window is registered before a step can ask for it by name, and the steps are replaced
  // before resume() reads them. Step 11 ends by opening its window, 12 waits for a touch and
  // saves, and 13 has no dialogue.
  Guide() {
    game.get<WindowFactory>().add<BlankWindow>();
    game.enterGame();
    const_cast<Tables&>(game.tables()).BasicHelpNav = {
        {.id = 11, .command = "blank", .window = "blank"},
        {.id = 12, .dialogue = "点这里", .x = 274, .y = 41, .tips_y = 600, .command = "hero_click", .save = 1},
        {.id = 13, .command = "get_item_close"}};
  }

  void post(const char* moment) { game.client().stage().notifications().post(moment); }

  Game game{Lord::kNewcomer};
};

TEST_F(Guide, PlaysItsStepsAndLetsOnlyTheSpotBeTouched) {
  game.get<ccHelpNav>().resume();
  EXPECT_EQ(game.window(), "blank");
  EXPECT_EQ(game.text("help_nav/lbl_text"), "点这里");
  EXPECT_TRUE(game.canTap("bottom/btn_3"));
  EXPECT_FALSE(game.canTap("bottom/btn_2"));
  EXPECT_EQ(game.network().count("help.save"), 0);

  // This is step 13's command and comes too early, so it is ignored. The first hero_click then
  // ends step 12 and saves; the second does not match step 13 and saves nothing.
  post("get_item_close");
  post("hero_click");
  post("hero_click");
  EXPECT_FALSE(game.isVisible("help_nav"));
  EXPECT_EQ(game.network().count("help.save"), 1);
  EXPECT_EQ(game.network().lastBody("help.save")["step"], "12");
  EXPECT_FALSE(game.player().role.guideFinished());

  post("get_item_close");
  EXPECT_TRUE(game.player().role.guideFinished());
}

TEST_F(Guide, OnlyTheFirstWordOfAMomentCountsSoACommandWithABlankNeverEnds) {
  const_cast<Tables&>(game.tables()).BasicHelpNav = {{.id = 11, .command = "blank", .window = "blank"},
                                                     {.id = 12, .command = "hero_click twice"}};
  game.get<ccHelpNav>().resume();
  // Only "hero_click" is taken from this moment and compared with the whole command "hero_click
  // twice", so neither post ends step 12.
  post("hero_click twice");
  post("hero_click");
  const HelpNavRow* step = game.get<ccHelpNav>().current();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->id, 12);
}

TEST_F(Guide, TheRemotingClientsBoxesLieAboveItsOverlay) {
  game.get<ccHelpNav>().resume();
  game.network().answerText("test.call", "");
  game.get<RemotingClient>().doCall("test.call", {}, {});
  game.wait(0.3);
  EXPECT_TRUE(game.canTap("messagebox/btn_ok"));
  EXPECT_TRUE(game.canTap("messagebox/btn_close"));

  game.closeMessage();
  EXPECT_EQ(game.text("help_nav/lbl_text"), "点这里");
  EXPECT_FALSE(game.canTap("bottom/btn_2"));
}

TEST_F(Guide, ResumesAtTheSavedStepAndEndsAtLogout) {
  game.open("blank");
  // The value 2 leads to the second row, whose id is 12, so this field is not compared with row
  // ids.
  game.player().role.help_nav_step = 2;
  game.get<ccHelpNav>().resume();
  EXPECT_EQ(game.get<ccHelpNav>().current()->id, 12);

  game.client().signals().emit(LoggedOut{});
  post("hero_click");
  EXPECT_FALSE(game.isVisible("help_nav"));
  EXPECT_EQ(game.network().count("help.save"), 0);
}

TEST_F(Guide, AFingerHintTakesATapForEachEntryAndShowsOnce) {
  game.open("blank");
  game.player().role.first_guide = {};
  int finished = 0;
  const FingerHint hint{{{.text = "其一"}, {.text = "其二"}}, [&] { ++finished; }};
  auto& overlay = game.get<HelpNavOverlay>();
  ASSERT_TRUE(overlay.showOnce(GuideProxy::FIRST_JUNTUAN, hint));
  // The tenth digit is set as soon as the hint is shown, before a tap, and it outlasts the relogin
  // below.
  EXPECT_EQ(game.player().role.first_guide.text(), "000000000100000000000000");

  game.touch({600, 40});
  EXPECT_EQ(game.text("help_nav/lbl_text"), "其二");
  EXPECT_EQ(finished, 0);
  game.touch({20, 900});
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(game.isVisible("help_nav"));

  game.relogin();
  EXPECT_FALSE(game.get<HelpNavOverlay>().showOnce(GuideProxy::FIRST_JUNTUAN, hint));
}

TEST_F(Guide, AHoleAfterAFingerBlocksAgain) {
  game.open("blank");
  game.get<HelpNavOverlay>().show(FingerHint{{{.text = "其一"}}});
  game.get<HelpNavOverlay>().show(HoleHint{{.x = 274, .y = 41}});
  // This point lies outside the hole, so the circle stays; under a finger hint the same touch
  // would have moved on.
  game.touch({20, 41});
  EXPECT_TRUE(game.isVisible("help_nav/img_circle"));
  EXPECT_FALSE(game.isVisible("help_nav/img_finger"));
  EXPECT_FALSE(game.canTap("bottom/btn_5"));
}

}  // namespace
}  // namespace tripod
