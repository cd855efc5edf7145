/*
 * Plays a newcomer's way from registration through the movie and character creation to the main
 * screen, and asks the picture store at each stage what it holds. The pictures of a stage must be
 * there while it lasts and gone once the next one has begun.
 */
#include "engine/pictures.h"
#include "engine/stage.h"
#include "support/game.h"

namespace tripod {
namespace {

// The opening movie's scenes, bars and titles, the sheet of the battle's effects and its damage fonts.
constexpr const char* kMoviePictures[] = {"images/movie_1.png",    "images/movie_2.png", "images/movie_4.png",
                                          "images/movie_bars.png", "movie_title_1.png",  "fx_burst.png",
                                          "fonts/dec_hp.png",      "fonts/crit_hit.png"};
constexpr const char* kLordPictures[] = {"images/create_role_1.png", "images/create_role_2.png",
                                         "images/create_role_3.png", "images/create_role_4.png"};

TEST(Movie, WhatTheMovieAndCharacterCreationDrewIsLetGoOfOnceBehindThePlayer) {
  Game game(Lord::kNewcomer);
  Pictures& pictures = game.client().stage().pictures();
  // Returns the names and not a count, so that a failed check for emptiness prints what was left
  // behind. It is generic because the two arrays differ in length.
  const auto held = [&](const auto& names) {
    std::vector<std::string> found;
    for (const char* name : names) {
      if (pictures.holds(name)) found.emplace_back(name);
    }
    return found;
  };

  game.open("game_enter");
  game.tap("notice_wnd/btn_close");
  game.tap("btn_register_1key");
  game.tap("register/btn_ok");
  game.tap("btn_start");
  game.until("battle_v1_0");
  game.until("the end of the movie's battle", [&] {
    game.wait(0.5);
    // The battle needs touches to go on, while the movie that follows must not receive any, hence
    // the look at the window first.
    if (game.window() == "battle_v1_0") game.touch(Driver::kMovieBattleSpot);
    return game.window() == "movie";
  });
  game.wait(1);
  // Without this check the emptiness expected below would also hold for pictures that had not been
  // loaded at all.
  EXPECT_EQ(held(kMoviePictures).size(), std::size(kMoviePictures));

  game.until("create_role");
  EXPECT_THAT(held(kMoviePictures), testing::IsEmpty());
  game.wait(1);
  EXPECT_EQ(held(kLordPictures).size(), std::size(kLordPictures));

  game.touch(game.find("img_2").worldBox().center());
  game.tap("btn_create");
  game.until("main");
  EXPECT_THAT(held(kLordPictures), testing::IsEmpty());
}

}  // namespace
}  // namespace tripod
