/*
 * Follows the fusing of heroes from the recipe screen through the confirmation window to the
 * presentation of the new hero. The fixture reads recipe 1 and gives the character exactly the
 * fragments it asks for, so a test starts from a recipe that can be carried out and takes away or
 * adds one thing. Changes go through edit(), which logs in again, and so open() has to come after
 * it.
 */
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "shell/params/hero_params.h"
#include "support/popups.h"

namespace tripod {
namespace {

/// The first recipe: three materials, of which the veteran is given just enough fragments and no hero.
class HeroHeti : public testing::Test {
 protected:
  HeroHeti() {
    game.enterGame();
    recipe = game.tables().BasicHeti[1];
    edit([this](const realm::Character& me) {
      for (int slot = 1; slot <= 3; ++slot)
        me.items()
            .child(material(slot).item_id)
            .set({{"item_id", material(slot).item_id}, {"amount", material(slot).number}});
    });
  }
  // Slots count from 1 like the item_ and pnl_ widgets, while req_id counts from 0: slot 3 reads
  // req_id.at(2). The result refers to the table row itself and is not a copy.
  const HeroRow& material(int slot) const { return game.tables().BasicHeros[recipe.req_id.at(slot - 1)]; }
  // The relogin is what carries the change to the client. It also leaves the window that was open,
  // so the screen has to be opened again afterwards.
  void edit(const std::function<void(const realm::Character&)>& change) {
    game.realm().editCharacter(change);
    game.relogin();
  }
  void open() {
    game.open("hero_heti", HetiParams{.recipe = recipe.id});
    game.wait(0.5);
  }

  Game game;
  HetiRow recipe;
};

TEST_F(HeroHeti, ShowsTheMaterialsGreyWhereMissingAndRefusesThenWithItsError) {
  open();
  EXPECT_EQ(game.text("pnl_recipe/lbl_name"), game.tables().BasicHeros[recipe.hero_id].name);
  for (int slot = 1; slot <= 8; ++slot) {
    // Three materials fill slots 1 to 3, so slots 4 to 8 carry the lock.
    EXPECT_EQ(game.isVisible(fmt::format("item_{}/img_lock", slot)), slot > 3) << slot;
  }
  EXPECT_FALSE(game.find("item_2/img_picture").isGrey());

  // With no hero of this kind held either, taking the fragments leaves nothing that could serve as
  // the second material.
  edit([&](const realm::Character& me) { me.items().child(material(2).item_id).set("amount", 0); });
  open();
  EXPECT_TRUE(game.find("item_2/img_picture").isGrey());
  game.tap("btn_compose");
  EXPECT_EQ(game.text("float_text"), "主公，合体所需的英雄还没有集齐！");
  EXPECT_FALSE(game.isVisible("hero_heti_confirm_wnd"));
}

TEST_F(HeroHeti, BuysTheMissingPillsThenConfirmsAndPresentsTheNewHero) {
  // Two pills short of the recipe, so the shop popup must propose 2. The purchase only fills the
  // stock up to req_number; fusing takes another tap on btn_compose.
  edit([&](const realm::Character& me) { me.items().child(kFusionPill).set("amount", recipe.req_number - 2); });
  open();
  game.tap("btn_compose");
  awaitPopup(game, "item_buy");
  EXPECT_EQ(game.text("item_buy/lbl_amount"), "2");
  game.tap("item_buy/btn_ok");
  game.wait(0.5);
  EXPECT_EQ(game.text("lbl_dan_amount"), std::to_string(recipe.req_number));

  game.tap("btn_compose");
  awaitPopup(game, "hero_heti_confirm_wnd");
  // No material hero is held, so the panel shows the fragment form: the word for fragments and the
  // number needed in place of a level.
  EXPECT_EQ(game.text("pnl_1/lbl_type"), "碎片");
  EXPECT_EQ(game.text("pnl_1/lbl_level"), fmt::format("数量X{}", material(1).number));
  EXPECT_FALSE(game.isVisible("pnl_4"));
  game.tap("hero_heti_confirm_wnd/btn_ok");
  game.until("get_hero/btn_exit");
  EXPECT_EQ(game.text("pnl_hero/lbl_name"), game.tables().BasicHeros[recipe.hero_id].name);
  EXPECT_FALSE(game.player().heros.getHerosByHeroId(recipe.hero_id).empty());
  game.tap("get_hero/btn_exit");
  game.until("hero_list");
  EXPECT_FALSE(game.canTap("btn_page3"));
  // The tab the player returns to must not list the hero just made, although the model already
  // holds it.
  for (const Widget* name : game.findAll("sv_items/lbl_name")) {
    EXPECT_NE(name->text(), game.tables().BasicHeros[recipe.hero_id].name);
  }
}

TEST_F(HeroHeti, TheConfirmationTakesAFreeFirstCopyElseAsksForFragments) {
  // Copies of the rows, taken before the edit, so the lambda and the checks below use the same
  // values.
  const HeroRow first = material(1), second = material(2);
  edit([&](const realm::Character& me) {
    // The first material gets one free hero. The second gets two, of which the earlier stands in a
    // troop, and its fragments are one short, so neither way of paying for it is open.
    me.add(ObjectType::kHero, first.id);
    me.addTroop(me.add(ObjectType::kHero, second.id)["id"]);
    me.add(ObjectType::kHero, second.id);  // free, but not the first copy
    me.items().child(second.item_id).set("amount", second.number - 1);
  });
  open();
  game.tap("btn_compose");
  awaitPopup(game, "hero_heti_confirm_wnd");
  EXPECT_EQ(game.text("pnl_1/lbl_type"), "英雄x1");
  // Red marks a hero that will be used up, blue a material that falls back on fragments.
  EXPECT_EQ(dynamic_cast<Label&>(game.find("pnl_1/lbl_type")).style().color, (Color{255, 0, 0}));
  EXPECT_EQ(game.text("pnl_1/lbl_level"), "Lv.1");
  EXPECT_EQ(game.text("pnl_2/lbl_name"), second.name + "(上阵中)");
  EXPECT_EQ(dynamic_cast<Label&>(game.find("pnl_2/lbl_type")).style().color, (Color{0, 0, 255}));
  EXPECT_EQ(game.text("pnl_2/lbl_level"), "数量不足");
  game.tap("hero_heti_confirm_wnd/btn_ok");
  EXPECT_EQ(awaitMessage(game), "英雄碎片不足，请将已上阵，副将中，训练中的英雄替换后再合体！");
  EXPECT_TRUE(game.isVisible("hero_heti_confirm_wnd"));
  // The shortage is found before anything is sent, so the confirmation stays open and no hero is
  // lost.
  EXPECT_EQ(game.network().count("hero.heti"), 0);
}

// The guide may wait for the confirmation to be gone: it says so once it has shrunk away, not as it starts to.
TEST_F(HeroHeti, TheConfirmationSaysItHasClosedAtTheEndOfItsClosing) {
  edit([&](const realm::Character& me) { me.items().child(kFusionPill).set("amount", recipe.req_number); });
  open();
  game.tap("btn_compose");
  awaitPopup(game, "hero_heti_confirm_wnd");
  std::vector<bool> shownWhenClosed;
  // Declared after the vector the observer writes into, so it is destroyed before that vector.
  const Scope scope;
  game.client().stage().notifications().observe(
      scope, "hero_heti_confirm_close", [&] { shownWhenClosed.push_back(game.isVisible("hero_heti_confirm_wnd")); });
  game.tap("hero_heti_confirm_wnd/btn_cancel");
  game.wait(0.5);
  // Demands exactly one notice, sent when the window was no longer visible. A second notice or an
  // early one would fail here.
  EXPECT_THAT(shownWhenClosed, testing::ElementsAre(false));
}

TEST_F(HeroHeti, AMaterialWithoutAGradeHasTheNeutralFrameOnTheScreenAndThePlainOneInTheConfirmation) {
  // Changes the row in the game's own tables, which both windows read. It has to happen before
  // open(), as the frame is chosen from the grade when the screen is built.
  const_cast<HeroRow&>(material(3)).grade = 0;
  open();
  EXPECT_EQ(game.find("item_3").image(), "ui_item_bg_3.png");
  game.tap("btn_compose");
  awaitPopup(game, "hero_heti_confirm_wnd");
  EXPECT_EQ(game.find("pnl_3/ImageView_635").image(), "ui_item_bg.png");
  EXPECT_EQ(game.find("pnl_2/ImageView_635").image(), fmt::format("ui_item_bg_{}.png", material(2).grade));
}

TEST_F(HeroHeti, AReplyWithoutTheNewHeroPresentsNobody) {
  open();
  // A reply that names no hero. The presentation must be skipped and the recipe screen must stay
  // the current window.
  game.network().answer("hero.heti", {{"foster", "0 0 0 0 0"}});
  game.tap("btn_compose");
  awaitPopup(game, "hero_heti_confirm_wnd");
  game.tap("hero_heti_confirm_wnd/btn_ok");
  game.wait(1);
  EXPECT_FALSE(game.isVisible("get_hero"));
  EXPECT_EQ(game.window(), "hero_heti");
}

}  // namespace
}  // namespace tripod
