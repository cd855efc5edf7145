/*
 * Spends two days on the home screen: sign-in, chat, opening gift, settings and quitting. Music is
 * switched off on the first day, and the second login must still show it so.
 */
#include "journeys/journey.h"
#include "model/calendar.h"
#include "model/player.h"
#include "model/role.h"
#include "support/sign_in.h"

namespace tripod {
namespace {

JOURNEY(ADayAtHome, Lord::kVeteran) {
  game.enterGame("main");
  signIn(game);
  game.until("the chat", [&] { return game.isVisible("lbl_text2") && !game.text("lbl_text2").empty(); });

  game.tap("btn_open");
  game.until("the opening gift", [&] { return !game.isVisible("btn_open"); });
  game.wait(0.5);
  game.tap("popup/btn_close");

  game.tap("sv_buttons_2/btn_8");
  game.tap("btn_bgm");
  EXPECT_TRUE(game.isVisible("btn_bgm/img_closed"));
  game.tap("btn_feedback");
  game.tap("system_feedback/btn_close_1");
  game.tap("bottom/btn_1");
  // The sign-in window must not open a second time on the same day.
  EXPECT_FALSE(game.isVisible("qiandao"));

  game.skipTime(kSecondsPerDay);
  game.relogin("main");
  signIn(game);
  // The skipped day and new login allow another sign-in, which brings the count to 2.
  EXPECT_EQ(game.player().role.sign_in_day, 2);
  game.tap("sv_buttons_2/btn_8");
  EXPECT_TRUE(game.isVisible("btn_bgm/img_closed"));

  game.tap("btn_quit");
  EXPECT_EQ(game.window(), "game_enter");
  EXPECT_FALSE(game.isVisible("bottom"));
  game.login();
  EXPECT_TRUE(game.canTap("bottom/btn_3"));
}

}  // namespace
}  // namespace tripod
