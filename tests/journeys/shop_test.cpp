/*
 * Plays a newcomer through his first purchases, a recruit, drumsticks, a top-up and a code, then
 * logs in again to see that the gains were kept. The helpers run in a fixed order, since each
 * starts from the screen that the one before it left.
 */
#include "data/item_rows.h"
#include "journeys/journey.h"
#include "model/role_items.h"
#include "realm/character.h"
#include "support/popups.h"

namespace tripod {
namespace {

constexpr int kDrumstick = 107;

void recruitTheFirstHero(Game& game) {
  game.tap("bottom/btn_6");
  game.until("pnl_hire_3/tips");
  game.tap("pnl_hire_3/btn_hire");
  game.until("btn_exit");
  EXPECT_EQ(game.find("get_hero/img_quality").image(), "ui_quality_4.png");
  closeRewards(game);
  game.tap("btn_exit");
  EXPECT_FALSE(game.isVisible("pnl_hire_3/tips"));
}

void buyDrumsticks(Game& game) {
  game.tap("btn_buy");
  game.tap("btn_inc");
  game.tap("item_buy/btn_ok");
  // Left open for the caller, since the first purchase ends in a success message and the second in
  // a box that leads to the charge screen.
  awaitPopup(game, "messagebox");
}

void topUp(Game& game) {
  game.until("pnl_send");
  game.tap("ScrollView_list/btn_charge[3]");
  awaitPopup(game, "payment_dialog");
  game.tap("btn_pay");
  EXPECT_EQ(awaitMessage(game), "储值成功！");
}

void redeemACode(Game& game) {
  game.tap("bottom/btn_1");
  awaitPopup(game, "notice_wnd");
  game.tap("notice_wnd/btn_close");
  game.tap("sv_buttons_2/btn_8");
  game.tap("btn_change");
  game.type("tf_key", "tripod");
  game.tap("btn_exchange");
  closeRewards(game);
}

JOURNEY(ShoppingAndTopUp, Lord::kNewcomer) {
  game.enterGame();
  game.realm().editCharacter([](const realm::Character& me) {
    me.role().set({{"help_nav_step", Role::kGuideFinished}, {"sign_in_day", 1}, {"sign_in_stamp", Game::kStartTime}});
  });
  game.relogin("vip");

  recruitTheFirstHero(game);
  game.tap("btn_page1");
  buyDrumsticks(game);
  EXPECT_EQ(game.closeMessage(), "购买道具成功！");
  buyDrumsticks(game);
  game.tap("messagebox/btn_ok");
  game.until("charge");

  topUp(game);
  game.tap("btn_view");
  EXPECT_EQ(game.text("pnl_detail/lbl_level"), "1");
  game.tap("btn_buy");
  game.until("shop_list");
  redeemACode(game);

  // Taken as a copy, so that it still holds the played values once the relogin has loaded the role
  // anew.
  const Role before = game.player().role;
  EXPECT_EQ(before.stone, 100 - 80 + 600 + 100);
  game.relogin();
  EXPECT_EQ(game.player().role.stone, before.stone);
  EXPECT_EQ(game.player().role.vip_exp, before.vip_exp);
  EXPECT_EQ(game.player().role.hero_times, 1);
  // The first of the two purchases alone went through, with its amount raised to two by the tap on
  // btn_inc.
  EXPECT_EQ(game.player().items.getItemAmountById(kDrumstick), 2);
  EXPECT_EQ(game.player().items.getItemAmountById(kRecruitToken), 1);
}

}  // namespace
}  // namespace tripod
