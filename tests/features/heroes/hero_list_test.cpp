/*
 * Walks through the tabs of the hero_list window: which tab opens, recruiting from and selling
 * fragments, the presentation of an advanced lord, and the guide hints. There is no fixture, so
 * each test enters the game itself and, where it needs another character, edits the realm and logs
 * in again. Windows are opened with different parameter types, and these decide the tab and
 * whether a hero is presented.
 */
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/hero.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "shell/params/hero_params.h"
#include "support/popups.h"

namespace tripod {
namespace {

bool isCurrentTab(const Game& game, int tab) {
  // The button of the current tab is the one that cannot be tapped, and the helper relies on that.
  return !game.canTap(fmt::format("btn_page{}", tab));
}

// Gives the first held item of that name, or null when there is none, so callers have to check
// before using it.
std::shared_ptr<cItem> heldNamed(Game& game, std::string_view name) {
  for (const auto& item : game.player().items.data) {
    if (item->info().name == name) return item;
  }
  return nullptr;
}

TEST(HeroList, TheTabFollowsTheOpeningAndOnlyTheButtonWaitsForLevel18) {
  Game game;
  game.enterGame();
  game.realm().editCharacter([](const realm::Character& me) { me.lord().set("level", 10); });
  game.relogin("hero_list");
  EXPECT_TRUE(isCurrentTab(game, 0));
  // At level 10 the tap is refused and tab 0 stays, yet opening the window with PageParams{3} goes
  // there at once.
  game.tap("btn_page3");
  EXPECT_TRUE(isCurrentTab(game, 0));
  for (const int tab : {3, 2, 1}) {
    game.open("hero_list", PageParams{tab});
    EXPECT_TRUE(isCurrentTab(game, tab)) << tab;
  }
  // These parameters name no tab, so the list starts at tab 0 again instead of keeping the last
  // one.
  game.open("hero_list", UpdateParams{});
  EXPECT_TRUE(isCurrentTab(game, 0));
}

TEST(HeroList, FragmentsRecruitTheirHeroAndSellFromAllThatAreHeld) {
  Game game;
  game.enterGame("hero_list");
  game.tap("btn_page1");
  const auto zhouYu = heldNamed(game, "周瑜碎片");
  ASSERT_TRUE(zhouYu);
  // Just one stack is large enough to recruit from, so the plain btn_hire below can mean no other
  // row.
  ASSERT_EQ(game.findAll("sv_items/btn_hire").size(), 1U);
  game.tap("btn_hire");
  game.until("btn_exit");
  EXPECT_EQ(game.text("pnl_hero/lbl_name"), "周瑜");
  game.tap("btn_exit");
  game.wait(1);
  EXPECT_FALSE(game.isVisible("sv_items/btn_hire"));
  EXPECT_FALSE(game.player().heros.getHerosByHeroId(zhouYu->info().use_id).empty());

  const auto first = heldNamed(game, game.text("sv_items/lbl_name"));
  const Amount held = first->amount();
  const Amount silver = game.player().role.gold;
  game.tap("btn_sell");
  awaitPopup(game, "hero_sell");
  EXPECT_EQ(game.text("hero_sell/lbl_amount"), std::to_string(held));
  game.tap("hero_sell/btn_inc");
  // Shows that the amount stops at the stack. With 30 held, the increase stays at 30 and the
  // decrease gives 29, which leaves 1. Without the stop it would go 31, 30 and leave none.
  game.tap("hero_sell/btn_dec");
  game.tap("hero_sell/btn_sell");
  closeRewards(game);
  EXPECT_EQ(first->amount(), 1);
  EXPECT_EQ(game.player().role.gold, silver + (held - 1) * first->info().effect.gold);
  EXPECT_EQ(game.text("sv_items/lbl_amount"), "1");
}

// The empty tab's text comes with a fresh build of the tab; selling the last fragments rebuilds it in place.
TEST(HeroList, TheEmptyFragmentTabSaysSoWhenItIsBuiltAnew) {
  Game game;
  game.enterGame();
  const auto fragments = game.player().items.getItemsByType(ItemType::kHeroFragment);
  ASSERT_FALSE(fragments.empty());
  game.realm().editCharacter([&](const realm::Character& me) {
    // Starts at 1 to spare the first stack, so that a single sale empties the tab.
    for (std::size_t i = 1; i < fragments.size(); ++i) me.items().child(fragments[i]->data.item_id).set("amount", 0);
  });
  game.relogin("hero_list");
  game.tap("btn_page1");
  EXPECT_FALSE(game.isVisible("lbl_desc_1"));
  game.tap("btn_sell");
  awaitPopup(game, "hero_sell");
  game.tap("hero_sell/btn_sell");
  closeRewards(game);
  EXPECT_TRUE(game.findAll("sv_items/lbl_amount").empty());
  EXPECT_FALSE(game.isVisible("lbl_desc_1"));
  game.tap("btn_page0");
  game.tap("btn_page1");
  EXPECT_TRUE(game.isVisible("lbl_desc_1"));
}

TEST(HeroList, TheAdvancedLordIsPresentedUnderHisOwnNameWhichHisTypeKeepsForTheRun) {
  Game game;
  game.enterGame("hero_list");
  const auto lord = game.player().heros.getPlayer();
  // The same tab without a hero must present nobody.
  game.open("hero_list", HeroListParams{.index = 2, .hero = nullptr});
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("get_hero"));
  game.open("hero_list", HeroListParams{.index = 2, .hero = lord});
  game.until("btn_exit");
  EXPECT_EQ(game.text("pnl_hero/lbl_name"), game.player().role.char_name);
  // The name in the table row itself is replaced by the character's, so whatever reads this row
  // later gets that name too.
  EXPECT_EQ(game.tables().BasicHeros[lord->info().id].name, game.player().role.char_name);
}

TEST(HeroList, EachTabHintsOnceAndTheSpotlightNeedsARowToLeadOut) {
  Game game;
  game.enterGame();
  const auto lordLevel = [&](int level) {
    game.realm().editCharacter([&](const realm::Character& me) {
      me.lord().set("level", level);
      // Clears the record of hints already shown while keeping its length, so that they can appear
      // again after the relogin.
      me.role().set("first_guide", std::string(me.role().text("first_guide").size(), '0'));
    });
    game.relogin("hero_list");
  };
  lordLevel(10);
  game.open("hero_list", PageParams{3});
  game.wait(0.5);
  // At level 10 the tab has no row with btn_merge, so there is nothing for the spotlight to point
  // at and it must not cover the screen.
  EXPECT_EQ(game.findAll("sv_items/btn_merge").size(), 0U);
  EXPECT_FALSE(game.isVisible("help_nav"));

  lordLevel(60);
  game.tap("btn_page2");
  game.wait(0.5);
  ASSERT_TRUE(game.isVisible("help_nav"));
  game.tap("help_nav");
  game.wait(0.5);
  game.tap("btn_page3");
  game.wait(0.5);
  ASSERT_TRUE(game.isVisible("help_nav"));
  // The tap on the highlighted button is the way out of the spotlight. Tab 2, whose hint was shown
  // before, then opens without it.
  game.tap("btn_merge");
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("help_nav"));
  game.open("hero_list", PageParams{2});
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("help_nav"));
}

}  // namespace
}  // namespace tripod
