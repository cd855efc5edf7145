/*
 * Plays the hero_enchant window through the running game for the player's own hero. The fixture
 * writes a step and a pill stack into the realm's character, logs in again so that the client
 * loads them, and opens the window over the hero list. The tests then tap buttons and compare
 * labels, the model and the number of requests sent.
 */
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "model/hero.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "shell/params/hero_params.h"
#include "support/popups.h"

namespace tripod {
namespace {

class HeroEnchantTest : public testing::Test {
 protected:
  void enterWithLord(int step, Amount pills) {
    game.enterGame();
    game.realm().editCharacter([&](const realm::Character& me) {
      me.lord().set("up_level", step);
      me.items().child(kAdvancementPill).set({{"item_id", kAdvancementPill}, {"amount", pills}});
    });
    game.relogin("hero_list");
    // Fetched after the relogin, because the edit above changes the realm's character and not the
    // hero the client already holds.
    lord = game.player().heros.getPlayer();
    game.open("hero_enchant", HeroParams{kHeroListWindow, lord});
  }

  Game game;
  std::shared_ptr<cHero> lord;
};

TEST_F(HeroEnchantTest, ExactlyEnoughPillsStepUpAndTooFewOfferTheMissingOnes) {
  enterWithLord(2, 2);
  EXPECT_EQ(game.text("lbl_dan"), "2/2");
  game.tap("btn_ok");
  game.wait(0.5);
  EXPECT_EQ(game.text("lbl_step"), "3/" + std::to_string(lord->info().up_level));
  // Step 2 cost both pills and step 3 asks for three, so the next tap offers 3 - 0 = 3 in the shop
  // and sends no second hero.up_qianxiu.
  EXPECT_EQ(game.text("lbl_dan"), "0/3");
  game.tap("btn_ok");
  awaitPopup(game, "item_buy");
  EXPECT_EQ(game.text("item_buy/lbl_amount"), "3");
  EXPECT_EQ(game.network().count("hero.up_qianxiu"), 1);
  game.tap("item_buy/btn_close");
  game.wait(0.5);
  game.tap("btn_close");
  EXPECT_EQ(game.window(), "hero_list");
  EXPECT_FALSE(game.canTap("btn_page2"));
}

TEST_F(HeroEnchantTest, AtTheTopStepTheHeroAdvancesWithoutPillsIntoItsSuccessor) {
  enterWithLord(9, 0);
  // Read before the tap, since the advance changes the lord's hero_id.
  const int successor = lord->info().up_id;
  EXPECT_EQ(game.text("lbl_dan"), "可提升");
  EXPECT_EQ(game.text("lbl_hp"), game.text("lbl_hp_0"));
  game.tap("btn_ok");
  game.until("btn_exit");
  EXPECT_EQ(game.window(), "hero_list");
  EXPECT_EQ(lord->data.hero_id, successor);
  EXPECT_EQ(lord->data.up_level, 1);
  EXPECT_EQ(game.text("pnl_hero/lbl_name"), game.player().role.char_name);
}

}  // namespace
}  // namespace tripod
