/*
 * Exercises passing a donor's level to a target hero in the hero_inherit window. The fixture picks
 * two free heroes, sets their levels and pills in the realm, logs in again and opens the window
 * for the target; chooseDonor() then goes through the hero_select picker and back. The tests cover
 * what each pill does to the donor, the shop offer when the pill is missing, and scripted replies
 * that name no target.
 */
#include "data/item_rows.h"
#include "model/hero.h"
#include "model/role_heros.h"
#include "model/role_troops.h"
#include "proxy/shop_proxy.h"
#include "shell/params/hero_params.h"
#include "support/popups.h"

namespace tripod {
namespace {

class HeroInheritTest : public testing::Test {
 protected:
  /// A target at level 20 and a free donor at 30, with one pill of each kind or none.
  void enterWithPills(Amount pills) {
    game.enterGame();
    const auto free = game.player().heros.getNoTroopList();
    // Target and donor must be two different heroes outside the troops, so at least two are
    // needed.
    ASSERT_GE(free.size(), 2U);
    targetId = free[0]->id();
    donorId = free[1]->id();
    game.realm().editCharacter([&](const realm::Character& me) {
      me.heros().get(targetId).set("level", 20);
      me.heros().get(donorId).set("level", 30);
      for (const int pill : {kInheritPill, kGreaterInheritPill}) {
        me.items().child(pill).set({{"item_id", pill}, {"amount", pills}});
      }
    });
    game.relogin("hero_list");
    // Looked up by id after the relogin, so that the window gets the hero with the edited level.
    game.open("hero_inherit", HeroParams{kHeroListWindow, game.player().heros.getHeroById(targetId)});
  }
  void chooseDonor() {
    game.tap("ImageView_1578_0");
    game.until("hero_select");
    game.tap("cb_selected");
    game.tap("btn_ok");
    game.until("hero_inherit");
  }

  Game game;
  int targetId = 0;
  int donorId = 0;
};

TEST_F(HeroInheritTest, EachPillPassesTheLevelAndDecidesTheDonorsFate) {
  enterWithPills(1);
  EXPECT_EQ(game.text("lbl_level_left"), "Lv.20");
  EXPECT_EQ(game.text("lbl_level_right"), "Lv.0");
  EXPECT_TRUE(game.isVisible("lbl_pick_donor"));
  chooseDonor();
  EXPECT_EQ(game.text("lbl_level_right"), "Lv.30");
  EXPECT_FALSE(game.isVisible("lbl_pick_donor")) << "the hint stays under the donor";
  EXPECT_EQ(game.text("lbl_donor_name"), game.player().heros.getHeroById(donorId)->name());
  // The second option keeps the donor: the target goes from 20 to 30 and the donor falls back to
  // level 1.
  game.tap("cb_item_2");
  game.tap("btn_ok");
  EXPECT_EQ(awaitMessage(game), "传承成功！");
  EXPECT_EQ(game.text("pnl_inherit/lbl_level"), "Lv.30");
  EXPECT_EQ(game.text("lbl_level_right"), "");
  // Nothing is bought here. The signal only makes the window redraw, and the extra frame gives it
  // time to do so.
  game.client().signals().emit(ItemBought{});
  game.frames(1);
  EXPECT_EQ(game.text("lbl_level_left"), "") << "a redraw without a donor leaves the levels empty";
  EXPECT_EQ(game.text("lbl_level_right"), "");
  const auto donor = game.player().heros.getHeroById(donorId);
  ASSERT_TRUE(donor);
  EXPECT_EQ(donor->level(), 1);

  // The donor that survived serves again, now at 40 against the target's 30. The plain pill passes
  // the 40 on and removes the donor.
  game.realm().editCharacter([&](const realm::Character& me) { me.heros().get(donorId).set("level", 40); });
  game.relogin("hero_list");
  game.open("hero_inherit", HeroParams{kHeroListWindow, game.player().heros.getHeroById(targetId)});
  chooseDonor();
  EXPECT_TRUE(game.canTap("cb_item_2")) << "the plain pill again after the picker";
  game.tap("btn_ok");
  EXPECT_EQ(awaitMessage(game), "传承成功！");
  EXPECT_FALSE(game.player().heros.getHeroById(donorId));
  EXPECT_EQ(game.player().heros.getHeroById(targetId)->level(), 40);
}

TEST_F(HeroInheritTest, WithoutThePillTheButtonOffersOneEvenWithoutADonor) {
  enterWithPills(0);
  game.tap("btn_ok");
  awaitPopup(game, "item_buy");
  EXPECT_EQ(game.text("item_buy/lbl_amount"), "1");
  // The missing pill is noticed before the missing donor and before any request.
  EXPECT_EQ(game.network().count("hero.inherit"), 0);
}

// A reply that names no target says nothing; the donor stays chosen unless the reply has used it up.
TEST_F(HeroInheritTest, AReplyNamingNoTargetKeepsTheDonorUnlessItUsedItUp) {
  enterWithPills(2);
  chooseDonor();
  // Queues one reply and taps, so each call stands for one hero.inherit request. No message may
  // appear, as none of these replies names a target.
  const auto answer = [this](const Json& retval) {
    game.network().answer("hero.inherit", retval);
    game.tap("btn_ok");
    game.wait(0.5);
    EXPECT_FALSE(game.isVisible("messagebox"));
  };
  answer(Json::record());
  // Type 2 leaves the donor in the model, so it stays chosen and can be sent again. The same reply
  // with type 1 below removes it and empties both levels.
  answer({{"dec_id", donorId}, {"type", 2}});
  EXPECT_EQ(game.text("lbl_level_right"), "Lv.30");
  EXPECT_FALSE(game.isVisible("lbl_pick_donor"));
  EXPECT_EQ(game.network().count("hero.inherit"), 2);

  answer({{"dec_id", donorId}, {"type", 1}});
  EXPECT_FALSE(game.player().heros.getHeroById(donorId));
  EXPECT_TRUE(game.isVisible("lbl_pick_donor"));
  EXPECT_EQ(game.text("lbl_level_left"), "");
  EXPECT_EQ(game.text("lbl_level_right"), "");
  game.tap("btn_ok");
  game.wait(0.5);
  EXPECT_EQ(game.network().count("hero.inherit"), 3) << "a used-up donor is not sent again";
}

}  // namespace
}  // namespace tripod
