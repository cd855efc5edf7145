/*
 * Follows a new player from the first screen through registration, the opening movie and the
 * creation of his lord, then starts the game again. The second start must know the account and
 * lead straight home, without movie or creation.
 */
#include "journey.h"

namespace tripod {
namespace {

void registerAccount(Game& game) {
  game.tap("login/btn_register");
  game.type("register/tf_username", "xuande");
  game.type("register/tf_password", "peach-garden");
  game.type("register/tf_password_2", "peach-garden");
  game.tap("register/btn_register");
  EXPECT_EQ(game.closeMessage(), "注册成功！");
}

void watchMovie(Game& game) {
  game.until("battle_v1_0");
  // The condition also plays the battle: it waits half a second and touches the spot only while
  // the battle is open, so no touch falls on the movie that follows.
  game.until("the end of the movie's battle", [&] {
    game.wait(0.5);
    if (game.window() == "battle_v1_0") game.touch(Driver::kMovieBattleSpot);
    return game.window() == "movie";
  });
  EXPECT_EQ(game.find("img_scene").image(), "images/movie_4.png");
  game.until("create_role");
}

JOURNEY(FromTheLogosToTheHomeScreen, Lord::kNewcomer) {
  game.start();
  game.until("notice_wnd");
  game.tap("notice_wnd/btn_close");
  registerAccount(game);
  game.tap("btn_start");
  watchMovie(game);

  game.wait(1);
  game.touch(game.find("img_3").worldBox().center());
  game.type("TextField_30337", "刘玄德");
  game.tap("btn_create");
  game.until("main");
  EXPECT_EQ(game.player().level(), 1);

  game.restart();
  game.start();
  game.until("notice_wnd");
  game.tap("notice_wnd/btn_close");
  // The account name is filled in without being typed again.
  EXPECT_EQ(game.text("lbl_account"), "xuande");
  game.tap("btn_start");
  game.until("main");
  EXPECT_EQ(game.player().role.char_name, "刘玄德");
}

}  // namespace
}  // namespace tripod
