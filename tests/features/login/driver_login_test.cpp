/*
 * Checks that the test driver's own login() reaches the main screen from several starting points:
 * a stored login, a spoiled one, and the middle of the opening movie. Each test compares the lord
 * it arrives with to the one it had, or must not have.
 */
#include "support/game.h"

namespace tripod {
namespace {

TEST(DriverLogin, ComesBackToTheSameLordWithNothingInTheWay) {
  Game game(Lord::kVeteran);
  game.login();
  const auto guid = game.player().role.guid;
  game.restart();
  game.login();
  EXPECT_EQ(game.window(), "main");
  EXPECT_FALSE(game.isVisible("popup"));
  EXPECT_EQ(game.player().role.guid, guid);
  game.relogin();
  EXPECT_EQ(game.player().role.guid, guid);
}

// A typed password erases the stored token before its login, so that once a wrong one has been refused only the
// account's own password leads back to its lord.
TEST(DriverLogin, TypesThePasswordWhereAWrongOneHasLetTheStoredLoginGo) {
  Game game(Lord::kVeteran);
  std::string password;
  // Listens in on the replies to catch the password generated by the one-key registration, and
  // hands each text on unchanged.
  game.network().setFilter([&](const Network::Request& request, const std::string& text) {
    if (request.command == "account.register1Key") password = Json::parse(text).value()["retval"]["password"].toText();
    return text;
  });
  game.login();
  const auto guid = game.player().role.guid;
  game.restart();
  game.open("game_enter");
  game.tap("notice_wnd/btn_close");
  game.tap("btn_change_account");
  game.type("login/tf_password", "wrong");
  game.tap("login/btn_login");
  game.closeMessage();

  game.restart();
  game.login(password);
  EXPECT_EQ(game.player().role.guid, guid);
}

TEST(DriverLogin, FindsItsWayOutOfTheMoviesBattleAndPastATakenName) {
  Game first(Lord::kNewcomer);
  first.enterGame();

  // The second client talks to the first one's server, so both lords live in the same realm and a
  // name used by the first is taken for the second.
  Driver second({.native = {.serverUrl = first.client().native().getRemoteServerUrl()}, .logSink = [](auto) {}});
  second.open("game_enter");
  for (const char* button : {"notice_wnd/btn_close", "btn_register_1key", "register/btn_cancel", "btn_start"}) {
    second.tap(button);
  }
  // Stops in the middle of the movie's battle; the login has to find its way from there.
  second.until("battle_v1_0");
  second.login();
  EXPECT_EQ(second.window(), "main");
  EXPECT_NE(second.player().role.char_name, first.player().role.char_name);
  EXPECT_THAT(second.log().reports(), testing::IsEmpty());
}

}  // namespace
}  // namespace tripod
