/*
 * Checks soldier recruiting, the amount popup and the picker that gives a troop its soldiers, by
 * tapping named controls in a simulated game. Each test builds its own Game, so no state passes
 * between them. A canned reply is set before the tap or proxy call that asks for it, and frames or
 * seconds then run before the result is read. Results come from labels, from the role and its
 * reserve, and from the requests the network recorded.
 */
#include "common/popups/soldier_amount.h"
#include "engine/stage.h"
#include "engine/widgets/loading_bar.h"
#include "model/role_items.h"
#include "model/role_soldier.h"
#include "proxy/soldier_proxy.h"
#include "shell/params/lineup_params.h"
#include "support/game.h"

namespace tripod {
namespace {

constexpr int kSpearmen = 1;
constexpr int kArchers = 5;
constexpr int kInfantryTally = 148;

TEST(SoldierRequests, AReplyWithoutAStampKeepsTheOldOne) {
  Game game;
  game.enterGame();
  Role& role = game.player().role;
  // The hire reply below carries only soldier_stamp, so a 77 that is still there at the end shows
  // that an absent field is not written as zero.
  role.soldier_vip_stamp = 77;
  game.network().answer("soldier.hire", {{"soldier_stamp", "1781090000"}});
  game.get<SoldierProxy>().hire(kSpearmen);
  game.frames(2);
  // An empty list instead of a record: neither stamp is in it, so both must keep what they had.
  game.network().answer("soldier.accelerate", Json::list());
  game.get<SoldierProxy>().accelerate();
  game.frames(2);
  EXPECT_EQ(role.soldier_stamp, 1'781'090'000);
  EXPECT_EQ(role.soldier_vip_stamp, 77);
  EXPECT_EQ(role.soldier_times, 1);

  // Without its record a recruit is not counted, and the screen does not call it a success.
  game.open("army_hire");
  game.network().answer("soldier.hire", Json("done"));
  game.tap("btn_hire");
  game.frames(2);
  EXPECT_EQ(role.soldier_times, 1);
  EXPECT_FALSE(game.isVisible("float_text"));
}

TEST(ArmyHire, RecruitsFillTheQueuesWhichThenCoolDown) {
  Game game;
  game.enterGame("army_hire");
  EXPECT_EQ(game.text("lbl_attr"), " 生命+6 防御+4 攻击+4 ");
  EXPECT_EQ(game.text("sv_items/lbl_name[2]"), "轻骑兵");
  EXPECT_FALSE(game.isVisible("img_bonus"));
  for (int batch = 0; batch < 7; ++batch) game.tap("btn_hire");
  EXPECT_EQ(game.closeMessage(), "主公，冷却时间未到，请稍候！");
  EXPECT_EQ(game.text("sv_items/lbl_amount"), "3600");

  game.tap("btn_acc");
  EXPECT_NEAR(dynamic_cast<LoadingBar&>(game.find("LoadingBar_cold_1")).percent(), 75, 1);
  // Hired before the second queue is opened, so this batch is not part of the twenty minutes read
  // from that queue below.
  game.tap("btn_hire");
  game.tap("pnl_vip");
  game.tap("btn_ok");
  // The next hire has to wait for the second queue to show, otherwise its batch would not land
  // there.
  game.until("lbl_time_2");
  game.tap("btn_hire");
  EXPECT_EQ(game.text("lbl_time_2"), "0:20:00");

  game.skipTime(7200);
  game.wait(1);
  EXPECT_EQ(game.text("lbl_time_1"), "0:00:00");
  EXPECT_EQ(game.text("lbl_time_2"), "0:00:00");
}

TEST(ArmyHire, AdvancedTypesTakeATallyAndTheEventDoublesTheBatch) {
  Game game;
  game.enterGame();
  game.skipTime(4 * 24 * 3600);
  game.player().items.getItemById(kInfantryTally)->data.amount = 1;
  game.open("army_hire");
  // y grows upwards, so moving from 400 to 750 pushes the list up and brings its lower rows into
  // reach.
  game.drag({320, 400}, {320, 750});
  game.wait(2);
  EXPECT_TRUE(game.isVisible("img_bonus"));
  // Several rows have a btn_hire; going through the price label's parent picks the one in the row
  // that costs a tally.
  const Widget& hire = game.find("lbl_price_1").parent()->find("btn_hire");
  game.tap(hire);
  EXPECT_EQ(game.player().soldier.getSoldierAmountById(2), 3400);
  EXPECT_EQ(game.text("lbl_price_1"), "0/1");
  // Looked up again instead of reusing `hire`, so the tap does not depend on the row's widget
  // outliving the first hire.
  game.tap(game.find("lbl_price_1").parent()->find("btn_hire"));
  EXPECT_EQ(game.closeMessage(), "兵符不足！");
  EXPECT_EQ(game.network().count("soldier.hire"), 1);
}

TEST(ArmyHire, TheVipQueueListsWhatIsMissing) {
  Game game(Lord::kNewcomer);
  game.enterGame("army_hire");
  game.tap("pnl_vip");
  EXPECT_EQ(game.text("lbl_condition"), "VIP等级3（当前VIP0）\n元宝200（当前元宝100）\n");
  EXPECT_FALSE(game.canTap("btn_ok"));
}

TEST(SoldierAmountPopup, StepsOnceForATapAndRepeatsWhileHeld) {
  Game game;
  game.enterGame();
  game.get<ccSoldierAmount>().show({.soldier = &game.tables().BasicSoldier[kSpearmen], .max = 20, .now = 10}, {});
  game.wait(0.3);
  // The amount carries over from call to call, so the expectations below form one chain: 10, 11,
  // 17, 20 and so on. Reordering them changes the numbers.
  const auto amountAfter = [&](const char* button, double seconds) {
    game.press(button, seconds);
    game.wait(1);
    return game.text("popup/lbl_amount");
  };
  EXPECT_EQ(amountAfter("btn_inc", 0.3), "11");
  EXPECT_EQ(amountAfter("btn_inc", 1.05), "17");
  // Two seconds of repeats from 17 would pass 20, so this shows the stop at max.
  EXPECT_EQ(amountAfter("btn_inc", 2), "20");
  EXPECT_EQ(amountAfter("btn_inc", 0), "20");
  EXPECT_EQ(amountAfter("btn_min", 0), "1");
  EXPECT_EQ(amountAfter("btn_dec", 0), "1");
  EXPECT_EQ(amountAfter("btn_dec", 1), "1");
  EXPECT_EQ(amountAfter("btn_max", 0), "20");

  const Rect minus = game.find("btn_dec").worldBox();
  game.drag(minus.center(), minus.center() + Vec2{0, 200});
  game.wait(1);
  EXPECT_EQ(game.text("popup/lbl_amount"), "20");
}

TEST(SoldierPicker, AnnouncesEachStepForTheGuide) {
  Game game;
  game.enterGame();
  game.open("soldier_select", ChangeParams{});
  const std::vector<std::string> moments{"soldier_click", "soldier_info", "soldier_info_max_click", "solider_save"};
  std::vector<std::string> heard;
  const Scope listening;
  for (const std::string& moment : moments) {
    // The lambda holds a reference into `moments`, which outlives the loop, so the name is still
    // valid when a tap fires it.
    game.client().stage().notifications().observe(listening, moment, [&] { heard.push_back(moment); });
  }
  for (const char* control : {"cb_selected", "btn_ok", "btn_max", "btn_save"}) game.tap(control);
  EXPECT_EQ(heard, moments);
}

TEST(SoldierPicker, OffersTheReserveUpToWhatTheTroopMayHold) {
  Game game;
  game.enterGame();
  RoleSoldier& reserve = game.player().soldier;
  reserve.init(Json::list());
  reserve.inc(kSpearmen, 0);
  game.open("soldier_select", ChangeParams{.index = 2});
  EXPECT_TRUE(game.canTap("btn_hire"));
  EXPECT_FALSE(game.isVisible("btn_ok") || game.isVisible("btn_close"));

  reserve.inc(kSpearmen, 1000);
  reserve.inc(kArchers, 30);
  game.open("soldier_select", ChangeParams{.index = 2});
  game.tap("cb_selected[1]");
  game.tap("btn_ok");
  // The popup starts at the smaller of the reserve and the troop's limit: 300 of the 1000 spearmen
  // here, and all 30 archers below, which one btn_dec turns into 29.
  EXPECT_EQ(game.text("popup/lbl_amount"), "300");
  EXPECT_FALSE(game.canTap("btn_change"));
  game.tap("popup/btn_close");

  for (const char* control : {"cb_selected[2]", "btn_ok", "btn_dec", "btn_save"}) game.tap(control);
  const Json request = game.network().lastBody("troops.soldier");
  EXPECT_EQ(request["id"].toInt(), kArchers);
  EXPECT_EQ(request["sort"].toInt(), 2);
  EXPECT_EQ(request["amount"].toInt(), 29);
}

}  // namespace
}  // namespace tripod
