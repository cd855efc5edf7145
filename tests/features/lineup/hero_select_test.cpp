/*
 * Checks the hero picker, `hero_select`, in its two uses: opened from the lineup screen, where OK
 * sends an exchange for the selected troop, and opened directly with HeroSelectParams, where the
 * choice goes to the opener's callbacks. Widgets that repeat in each row are addressed by
 * position, so `cb_selected[2]` is the check box of the second row.
 */
#include "engine/widgets/check_box.h"
#include "engine/widgets/table_view.h"
#include "model/role_heros.h"
#include "shell/params/hero_params.h"
#include "support/lineup.h"

namespace tripod {
namespace {

TEST(HeroPicker, AnExchangeKeepsTheTroopSelected) {
  Game game;
  game.enterGame("hero_info");
  game.tap("pnl_head_2");
  game.tap("btn_change");
  // The strongest hero must come first.
  EXPECT_GE(std::stoi(game.text("pnl_item/lbl_power")), std::stoi(game.text("pnl_item[2]/lbl_power")));

  game.tap("ImageView_1531");
  EXPECT_FALSE(game.isVisible("btn_foster"));
  game.tap("popup/btn_close");

  const std::string name = game.text("pnl_item[2]/lbl_name");
  game.tap("cb_selected");
  // The second tick replaces the first, so the hero of row 2 is the one exchanged.
  game.tap("cb_selected[2]");
  game.tap("btn_ok");
  EXPECT_EQ(game.text("lbl_name"), name);
  EXPECT_TRUE(game.isVisible("pnl_head_2/img_selected"));
}

// A refused exchange leaves the picker with its choice; a second OK while one is pending sends nothing; an exchange
// that comes back after the player has closed the picker still reaches the lineup screen.
TEST(HeroPicker, ARefusedOrLateExchangeKeepsThePlayerWhereHeIs) {
  Game game;
  game.enterGame("hero_info");
  game.tap("pnl_head_2");
  game.tap("btn_change");
  game.tap("cb_selected");
  game.network().refuse("troops.exchange", 1);
  game.tap("btn_ok");
  game.frames(2);
  game.closeMessage();
  EXPECT_EQ(game.window(), "hero_select");
  EXPECT_TRUE(dynamic_cast<CheckBox&>(game.find("cb_selected")).isSelected());

  const std::vector<int> before = leaders(game);
  // The refused request is still the last one recorded, so its body tells which hero was chosen.
  const int chosen = game.network().lastBody("troops.exchange")["id"].toInt();
  game.network().answer("troops.exchange", {{"list", Json::list({Json{{"hero", before[0]}}, Json{{"hero", chosen}}})}});
  // Holds the reply back so that the exchange is still pending at the second OK. The count of 2 is
  // made up of the refused request and this one; the extra tap adds none.
  game.network().hold("troops.exchange");
  game.tap("btn_ok");
  game.tap("btn_ok");
  EXPECT_EQ(game.network().count("troops.exchange"), 2);
  game.tap("btn_close");
  EXPECT_EQ(game.window(), "hero_info");
  game.network().release();
  game.frames(2);
  EXPECT_EQ(game.window(), "hero_info");
  // The lineup now consists of the two troops in the late reply.
  EXPECT_THAT(leaders(game), testing::ElementsAre(before[0], chosen));
  EXPECT_TRUE(game.isVisible("pnl_head_2/img_selected"));
}

TEST(HeroPicker, OffersWhatItsOpenerGivesAndHandsTheChoiceBack) {
  Game game(Lord::kNewcomer);
  game.enterGame();
  RoleHeros& heros = game.player().heros;
  heros.getPlayer()->data.level = 10;
  // Gives the heroes the ids 53, 55, 58 and 60, which makes the expected first rows easy to tell
  // apart.
  for (const int level : {3, 5, 8, 10}) heros.add({.id = 50 + level, .hero_id = 5, .level = level});

  struct Case {
    RoleHeros::List candidates;
    int rows;
    int firstId;
  };
  // The first row is the highest level among the candidates: 60 out of all four, 55 where 58 and
  // 60 are not offered. In the last case 58 is missing because its level 8 does not exceed the 8
  // asked for.
  for (const Case& each : {Case{heros.getGetTrainList({58}), 2, 55}, Case{heros.getNoCampList(), 4, 60},
                           Case{heros.getNoTroopListByLevel(8), 1, 60}}) {
    std::shared_ptr<cHero> chosen;
    int closed = 0;
    // The callbacks write to locals of this pass, so the picker has to be closed before the pass
    // ends.
    game.open("hero_select", HeroSelectParams{.candidates = each.candidates,
                                              .byLevel = true,
                                              .onChosen = [&](const auto& hero, const Scope&) { chosen = hero; },
                                              .onClose = [&] { ++closed; }});
    EXPECT_EQ(dynamic_cast<TableView&>(game.find("sv_items")).rowCount(), each.rows);
    game.tap("cb_selected");
    game.tap("btn_ok");
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->id(), each.firstId);
    game.tap("btn_close");
    EXPECT_EQ(closed, 1);
  }
}

}  // namespace
}  // namespace tripod
