/*
 * Checks the round trip between the hero_foster window and its result window, hero_foster_result.
 * The fixture stocks foster pills in the realm, logs in again and opens the window for the lord.
 * One test lets the realm answer, while the other two script the hero.foster reply to fix the
 * numbers shown or to leave out what the result window needs.
 */
#include <fmt/core.h>

#include "data/item_rows.h"
#include "model/hero.h"
#include "model/role_heros.h"
#include "shell/params/hero_params.h"
#include "support/popups.h"

namespace tripod {
namespace {

class HeroFosterTest : public testing::Test {
 protected:
  void enterWithElixirs(Amount elixirs) {
    game.enterGame();
    game.realm().editCharacter([&](const realm::Character& me) {
      me.items().child(kFosterPill).set({{"item_id", kFosterPill}, {"amount", elixirs}});
    });
    game.relogin("hero_list");
    lord = game.player().heros.getPlayer();
    game.open("hero_foster", HeroParams{kHeroListWindow, lord});
  }

  Game game;
  std::shared_ptr<cHero> lord;
};

TEST_F(HeroFosterTest, TenFosteringsWaitToBeDroppedAndTheOptionStays) {
  enterWithElixirs(60);
  const std::string potential = game.text("lbl_potential");
  game.tap("cb_item_3");
  // The label reads held/needed: 60 pills against the 50 this option costs, which leaves 10/50
  // after one go.
  EXPECT_EQ(game.text("lbl_elixir"), "60/50");
  game.tap("btn_ok");
  game.until("hero_foster_result");
  EXPECT_TRUE(game.canTap("btn_close"));
  // The results wait in foster_temp while the window is open. Closing with btn_close gives them
  // up, so the potential is unchanged although the 50 pills are spent.
  EXPECT_FALSE(lord->data.foster_temp.empty());
  game.tap("btn_close");
  game.until("hero_foster");
  EXPECT_EQ(game.text("lbl_potential"), potential);
  EXPECT_EQ(game.text("lbl_elixir"), "10/50");
  game.tap("btn_close");
  EXPECT_EQ(game.window(), "hero_list");
  game.open("hero_foster", HeroParams{kHeroListWindow, lord});
  EXPECT_EQ(game.text("lbl_elixir"), "10/50") << "the option lasts the run";
}

TEST_F(HeroFosterTest, APlainResultShowsTheTradeAndOnlyAWayBack) {
  enterWithElixirs(5);
  // The reply mixes strings and numbers on purpose of coverage: both forms must be read. The stat
  // at index gains val and the one at d_index loses as much, hence +4 and -4, while a stat not
  // named stays blank.
  game.network().answer("hero.foster", {{"id", lord->id()},
                                        {"type", "1"},
                                        {"index", 0},
                                        {"d_index", "3"},
                                        {"val", 4},
                                        {"dec_amount", 5},
                                        {"foster", "4 0 0 0 0"}});
  game.tap("btn_ok");
  game.until("hero_foster_result");
  EXPECT_EQ(game.text("lbl_hp_0_0"), "+4");
  EXPECT_EQ(game.text("lbl_power_0_0"), "-4");
  EXPECT_EQ(game.text("lbl_def_0_0"), "");
  EXPECT_FALSE(game.isVisible("btn_close"));
  game.tap("btn_ok");
  game.until("hero_foster");
}

TEST_F(HeroFosterTest, AResultThatCannotBeShownLeadsBackToFostering) {
  enterWithElixirs(5);
  // Four replies without a usable result: a hero id that is not the lord's, an index beyond the
  // five values of a foster record, and types 3 and 2 with no result fields. Each must still open
  // the result window and let btn_ok lead back, or the player would be stuck there.
  for (const Json& reply : {Json{{"id", 99999}, {"type", 1}, {"index", 0}, {"val", 2}},
                            Json{{"id", lord->id()}, {"type", 1}, {"index", 7}, {"val", 2}},
                            Json{{"id", lord->id()}, {"type", 3}}, Json{{"id", lord->id()}, {"type", 2}}}) {
    game.network().answer("hero.foster", reply);
    game.tap("btn_ok");
    game.until("hero_foster_result");
    EXPECT_FALSE(game.isVisible("lbl_hp_0")) << reply.dump();
    EXPECT_FALSE(game.isVisible("btn_close"));
    game.tap("btn_ok");
    game.until("hero_foster");
  }
  EXPECT_EQ(game.network().count("hero.foster_ok"), 0);
}

}  // namespace
}  // namespace tripod
