/*
 * Runs the marquee, the bottom bar and the player bar in a started game, with network answers
 * queued beforehand where they matter. Tests act through taps, signals or the model and then read
 * the widgets, waiting where a bar refreshes by time.
 */
#include "common/bars/bottom.h"
#include "common/bars/top_role_info.h"
#include "engine/stage.h"
#include "model/player.h"
#include "model/role.h"
#include "shell/signals.h"
#include "shell/window_factory.h"
#include "support/game.h"

namespace tripod {
namespace {

std::string nextMarqueeText(Game& game) {
  const Widget& label = game.client().stage().root().find("lbl_notice");
  // Waits for a change, so two equal texts in a row would not be noticed.
  const std::string before = label.text();
  game.until("the next text", [&] { return label.text() != before; });
  return label.text();
}

TEST(Marquee, ScrollsTheServersTextsThenATipAndKeepsItsIndex) {
  Game game;
  game.network().answer("float_text.read",
                        {{"index", "7"}, {"retval", Json::list({{{"text", "捷报"}}, Json(), {{"text", "急报"}}})}});
  game.network().answerText("float_text.read", "not json");
  game.network().answer("float_text.read", {{"retval", Json::list()}});
  game.enterGame();

  EXPECT_EQ(nextMarqueeText(game), "捷报");
  EXPECT_EQ(nextMarqueeText(game), "急报");
  EXPECT_EQ(nextMarqueeText(game), "装备士兵可以提高战斗力");
  game.until("the fourth poll", [&] { return game.network().count("float_text.read") == 4; });
  // Neither later answer brought an index, so the 7 from the first is still sent; the logout below
  // sets it back to 0.
  EXPECT_EQ(game.network().lastBody("float_text.read")["index"], 7);

  auto& windows = game.get<WindowFactory>();
  windows.showTopNotice(false);
  game.wait(31);
  EXPECT_EQ(game.network().count("float_text.read"), 4);

  game.client().signals().emit(LoggedOut{});
  windows.initTopAndBottom();
  EXPECT_EQ(game.network().lastBody("float_text.read")["index"], 0);
}

TEST(BottomBar, MovesItsMarkerAtATapOrAtTheNextUpdate) {
  Game game;
  game.enterGame();
  const auto markerIsOn = [&](const char* button) {
    return game.find("bottom/img_selected").position() == game.find(button).position();
  };
  // The shop's answer is held back, so the marker has to move at the tap itself.
  game.network().hold("shop.getInfo");
  game.tap("bottom/btn_6");
  EXPECT_TRUE(markerIsOn("bottom/btn_6"));

  game.get<ccBottom>().selected = ccBottom::kHome;
  EXPECT_TRUE(markerIsOn("bottom/btn_6"));
  game.get<ccBottom>().update();
  EXPECT_TRUE(markerIsOn("bottom/btn_1"));

  // The choice lasts for the run: a new login finds the marker where it was left.
  game.tap("bottom/btn_5");
  game.client().signals().emit(LoggedOut{});
  game.get<WindowFactory>().initTopAndBottom();
  EXPECT_TRUE(markerIsOn("bottom/btn_5"));
}

TEST(PlayerBar, FollowsTheRole) {
  Game game;
  game.enterGame();
  game.get<ccTopRoleInfo>().show(game.client().stage().root());
  game.player().role.gold = 2'500'000;
  game.client().signals().emit(RoleChanged{});
  // 2,500,000 is shown in units of 万, ten thousand.
  EXPECT_EQ(game.text("lbl_gold"), "250万");

  // No signal this time: the label has to catch up by itself within about a second.
  game.player().role.action_point = 3;
  game.wait(1.1);
  EXPECT_THAT(game.text("lbl_action_point"), testing::StartsWith("3/"));
}

}  // namespace
}  // namespace tripod
