/*
 * Plays dialogue lines tap by tap and checks which panels stay, where they settle and when the
 * overlay reports that it has closed. show() hands over the lines with a callback that counts into
 * `closed`; advance() taps and then waits long enough for a slide to end.
 */
#include "common/popups/dialogue_overlay.h"

#include "support/game.h"

namespace tripod {
namespace {

class DialogueOverlayTest : public testing::Test {
 protected:
  DialogueOverlayTest() { game.enterGame(); }

  void show(int count) {
    std::vector<DialogueLine> lines;
    // Odd lines carry 0 and 1, even ones 46 and 0, and the text is the line's number. The odd ones
    // appear under the player's own name instead of the one given here.
    for (int n = 1; n <= count; ++n) lines.push_back({"关羽", n % 2 == 0 ? 46 : 0, std::to_string(n), n % 2});
    game.get<DialogueOverlay>().show(lines, [this] { ++closed; });
  }
  void advance() {
    game.touch({320, 480});
    game.wait(1);
  }
  std::vector<std::string> speeches() const {
    std::vector<std::string> texts;
    for (const Widget* panel : game.findAll("pnl_line")) texts.push_back(panel->find("lbl_text").text());
    return texts;
  }

  Game game{Lord::kNewcomer};
  int closed = 0;
};

TEST_F(DialogueOverlayTest, LinesStackUpAndTheTapAfterTheLastCloses) {
  show(2);
  advance();
  EXPECT_THAT(speeches(), testing::ElementsAre("1")) << "a tap during the slide is ignored";
  EXPECT_EQ(game.find("pnl_line").position().y, 320);
  EXPECT_EQ(game.text("pnl_line/lbl_name"), game.player().role.char_name);
  advance();
  EXPECT_NEAR(game.find("pnl_line").position().y, 480, 0.01);
  EXPECT_NEAR(game.find("pnl_line[2]").position().x, 0, 0.01);
  EXPECT_EQ(game.text("pnl_line[2]/lbl_name"), "关羽");
  EXPECT_EQ(closed, 0);
  advance();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(game.isVisible("dialogue"));
}

TEST_F(DialogueOverlayTest, AtMostFourPanelsStayAndNewLinesFollowThem) {
  show(6);
  game.wait(1);
  for (int tap = 0; tap < 4; ++tap) advance();
  EXPECT_THAT(speeches(), testing::ElementsAre("2", "3", "4", "5"));
  show(4);
  advance();
  EXPECT_THAT(speeches(), testing::ElementsAre("3", "4", "5", "1"));
}

TEST_F(DialogueOverlayTest, NewLinesTakeTheNextTapEvenDuringASlide) {
  show(2);
  show(3);
  game.touch({320, 480});
  game.wait(1);
  EXPECT_THAT(speeches(), testing::ElementsAre("1", "1"));
  for (int tap = 0; tap < 4; ++tap) {
    game.touch({320, 480});
    // The taps follow each other quickly, and however they fall into the slides, the panels must
    // come to rest at 0.
    game.frames(3);
  }
  game.wait(2);
  for (const Widget* panel : game.findAll("pnl_line")) EXPECT_NEAR(panel->position().x, 0, 0.01);
}

TEST_F(DialogueOverlayTest, NoLinesCloseAtOnce) {
  show(0);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(game.isVisible("dialogue"));
}

}  // namespace
}  // namespace tripod
