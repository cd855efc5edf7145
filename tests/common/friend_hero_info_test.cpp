/*
 * Checks the popup that shows another lord's line-up, from a prepared friends.look reply to the
 * texts, pictures and nested previews on screen. entryWith builds one troop entry; look registers
 * the reply, requests the line-up and waits for the popup, so a test goes on with it open. The
 * cases cover filled and empty slots, a line-up without a hero, and repeated or dropped requests.
 */
#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/skill_rows.h"
#include "proxy/friend_proxy.h"
#include "proxy/horse_proxy.h"
#include "shell/loading.h"
#include "support/game.h"
#include "support/popups.h"

namespace tripod {
namespace {

/// A troop entry as the server sends it, with a hero of that type.
Json entryWith(const Tables& tables, int heroType, int player) {
  // Empty slots are written as 0, an empty string and an empty list, so one entry carries all
  // three forms. Of the gear, only equip1 and the horse are filled.
  const HeroRow& hero = tables.BasicHeros[heroType];
  return {{"hero",
           {{"data", {{"player", player}, {"level", "10"}, {"exp", 0}, {"skill_level", 3}}},
            {"basic", {{"id", heroType}}},
            {"skill", {{"id", hero.skill}}}}},
          {"basic_attribute", Json::list({100, 20, 30, 40, 50})},
          {"power", "999"},
          {"skill1", 0},
          {"skill2", ""},
          {"equip1", {{"level", 4}, {"basic", {{"id", tables.BasicEquip.rows.front().id}}}}},
          {"equip2", 0},
          {"equip3", Json::list()},
          {"horse",
           {{"level", 5},
            {"basic", {{"id", tables.BasicHorse.rows.front().id}}},
            {"genius", Json::list({{{"class", 4}, {"desc", "远方的天赋"}}})}}},
          {"soldier", {{"amount", 120}, {"basic", {{"id", 1}}}}},
          {"relation", Json::list({1, 0, 0, 0, 0, 0})}};
}

void look(Game& game, const Json& list) {
  // The answer has to be in place before the request goes out, because look() is served from it.
  game.network().answer("friends.look", {{"char_name", "孟德"}, {"list", list}});
  game.get<FriendProxy>().look(101);
  awaitPopup(game, "friend_hero_info");
}

TEST(FriendLineup, ShowsTheLordByNameAndEachPartWithAPreviewWithoutButtons) {
  Game game;
  game.enterGame("zhaoshi_list");
  const Tables& tables = game.tables();
  const int lord = tables.BasicHeros.rows.front().id;
  const int other = tables.BasicHeros.rows.back().id;
  // The first entry has player 1 and is titled with the reply's char_name, the second has player 0
  // and takes its name from the hero table, and the third has no hero.
  look(game, Json::list({entryWith(tables, lord, 1), entryWith(tables, other, 0), {{"hero", 0}}}));
  EXPECT_TRUE(game.isVisible("friend_hero_info/pnl_head_3"));
  EXPECT_EQ(game.text("friend_hero_info/lbl_name"), "孟德");
  EXPECT_EQ(game.text("friend_hero_info/lbl_power"), "999");
  EXPECT_EQ(game.text("friend_hero_info/img_army/lbl_level"), "120");
  EXPECT_TRUE(game.isVisible("friend_hero_info/img_cloth/img_text"));
  EXPECT_FALSE(game.isVisible("friend_hero_info/img_weapon/img_text"));

  game.tap("friend_hero_info/img_horse");
  awaitPopup(game, "horse_info");
  EXPECT_EQ(game.text("horse_info/lbl_talent_1"), "远方的天赋");
  EXPECT_FALSE(game.isVisible("horse_info/btn_change"));
  game.tap("popup/btn_close");
  game.wait(0.5);
  game.tap("friend_hero_info/img_zhaoshi2");  // empty: nothing opens
  game.wait(0.5);
  // The one popup left is the line-up itself, which shows both that the horse preview has closed
  // and that the empty slot opened nothing.
  EXPECT_EQ(game.findAll("popup").size(), 1U);

  game.tap("friend_hero_info/pnl_head_2");
  game.wait(1);
  EXPECT_EQ(game.text("friend_hero_info/lbl_name"), tables.BasicHeros[other].name);
  game.tap("friend_hero_info/pnl_head_3");  // no hero, no page
  game.wait(1);
  EXPECT_EQ(game.text("friend_hero_info/lbl_name"), tables.BasicHeros[other].name);
}

TEST(FriendLineup, WithoutAHeroTheCardStaysBlankAndIgnoresTaps) {
  for (const Json& list : {Json::list(), Json::list({{{"hero", 0}}})}) {
    Game game;
    game.enterGame("zhaoshi_list");
    look(game, list);
    EXPECT_FALSE(game.isVisible("friend_hero_info/img_horse"));
    EXPECT_FALSE(game.isVisible("friend_hero_info/pnl_yuanfen"));
    EXPECT_FALSE(game.isVisible("friend_hero_info/img_open"));
    game.tap("friend_hero_info/btn_close");
    game.wait(0.5);
    EXPECT_FALSE(game.isVisible("popup"));
  }
}

TEST(FriendLineup, ASecondLookOpensNothingMoreAndADroppedOneLeavesNoOverlay) {
  Game game;
  game.enterGame("zhaoshi_list");
  const Json one = Json::list({entryWith(game.tables(), game.tables().BasicHeros.rows.front().id, 0)});
  look(game, one);
  // This request is still sent while the popup is up, so it counts towards the total of 2 at the
  // end.
  look(game, one);
  EXPECT_EQ(game.findAll("friend_hero_info").size(), 1U);
  game.tap("friend_hero_info/btn_close");
  game.wait(0.5);

  // The held reply keeps a request under way, so the next look() is dropped. The count stays at 2
  // even after the release, so it is not sent later either.
  game.network().hold("horse.getCatchInfo");
  game.get<HorseProxy>().getCatchInfo();
  game.get<FriendProxy>().look(101);
  EXPECT_FALSE(game.get<Loading>().display());
  game.network().release();
  game.wait(0.5);
  EXPECT_EQ(game.network().count("friends.look"), 2);
}

}  // namespace
}  // namespace tripod
