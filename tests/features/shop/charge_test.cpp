/*
 * Follows a payment from the order to the credited ingots, and checks the screens that show the
 * result. Orders enter PayProxy either directly through addCheckOrder or by way of the payment
 * dialog, and both ways end in "pay.checkOrder", whose settlement changes the role and the pay
 * info. Queued replies are used up in order, so a test scripts a course of failures by queuing
 * them before the orders. The player starts as a newcomer with 100 ingots, on which the expected
 * sums rest.
 */
#include "common/popups/go_charge.h"
#include "engine/widgets/loading_bar.h"
#include "model/config.h"
#include "model/role_items.h"
#include "model/role_reward.h"
#include "proxy/pay_proxy.h"
#include "support/game.h"

namespace tripod {
namespace {

constexpr auto kCheck = "pay.checkOrder";

class ChargeTest : public testing::Test {
 protected:
  ChargeTest() { game.enterGame(); }

  // The reply is queued before the screen opens, and the short wait lets it arrive and fill the
  // cells.
  void openCharge(const Json& info) {
    game.network().answer("pay.getInfo", {{"info", info}});
    game.open("charge");
    game.wait(0.3);
  }

  // Joins the ids in the order of sending, so with one-letter ids the text shows the turns: "ABAB"
  // is two rounds over two orders.
  std::string ordersAskedFor() const {
    std::string ids;
    for (const auto& request : game.network().requests()) {
      if (request.command == kCheck) ids += request.body["id"].toText();
    }
    return ids;
  }

  PayProxy& pay() { return game.get<PayProxy>(); }
  Role& role() { return game.player().role; }

  Game game{Lord::kNewcomer};
};

// The four replies meet the orders in the turns A, B, A, B. A gets a reply without a settlement
// and B an empty text, so both are asked for again; then A is refused and dropped, and B is
// settled with 60 ingots, 100 + 60 = 160.
TEST_F(ChargeTest, OrdersAreAskedForInTurnAndNoFailureStopsTheQueue) {
  game.network().answer(kCheck, {{"errorno", 0}});
  game.network().answerText(kCheck, "");
  game.network().refuse(kCheck, 1901);
  game.network().answer(kCheck, {{"type", "1"}, {"stone", "60"}, {"pay_money", "30000"}});
  pay().addCheckOrder("A");
  pay().addCheckOrder("B");
  // Two orders added together are not sent together: after 0.9 s the unsettled A is still the one
  // request made.
  game.wait(0.9);
  EXPECT_EQ(ordersAskedFor(), "A");
  game.wait(5);
  EXPECT_EQ(ordersAskedFor(), "ABAB");
  EXPECT_EQ(game.closeMessage(), "订单确认失败：主公，没有找到这笔订单！");
  EXPECT_EQ(role().stone, 160);
  EXPECT_EQ(role().vip, 13);
  game.wait(1.5);
  EXPECT_FALSE(game.isVisible("messagebox")) << "a settlement told while another box was open is not told later";
}

TEST_F(ChargeTest, APaymentIsCreditedOnceThoughItsSettlementIsLostAndThenRepeated) {
  // The counter lives in the lambda's capture, hence the mutable. It blanks the reply to the
  // second check, after the realm has handled the request, so the client has to ask again.
  game.network().setFilter([checks = 0](const Network::Request& request, const std::string& text) mutable {
    return request.command == kCheck && ++checks == 2 ? "" : text;
  });
  pay().addOrder(3, OrderType::kIngots);
  game.wait(0.5);
  game.tap("btn_pay");
  game.wait(3);
  EXPECT_EQ(game.closeMessage(), "储值成功！");
  // The id of the last check is used again, so this is the same order confirmed once more, not a
  // new one.
  pay().addCheckOrder(game.network().lastBody(kCheck)["id"].toText());
  game.wait(2);
  EXPECT_EQ(game.network().count(kCheck), 4);
  EXPECT_FALSE(game.isVisible("messagebox"));
  // The order brings 600 ingots and 300 experience: 100 + 600 = 700. A second credit would show
  // 1300. The same sums after the relogin show that the realm holds them too, not just the client.
  EXPECT_EQ(std::pair(role().stone, role().vip_exp), std::pair(Amount{700}, Amount{300}));
  game.relogin();
  EXPECT_EQ(std::pair(role().stone, role().vip_exp), std::pair(Amount{700}, Amount{300}));
}

TEST_F(ChargeTest, TheScreenFillsOnceAPendingCallIsOverAndCollectsNothingForAnOrderWithoutAnId) {
  // The held call is still under way when the screen opens, and its reply, once released, has no
  // id to confirm. The button must be tappable afterwards, so nothing may be left waiting.
  game.network().hold("pay.addOrder");
  game.network().answer("pay.addOrder", {{"pay_money", 6}});
  pay().addOrder(2, OrderType::kIngots);
  game.open("charge");
  game.network().release();
  game.wait(1);
  EXPECT_TRUE(game.canTap("btn_charge"));
}

TEST_F(ChargeTest, OnlyIngotsAddVipExperienceButEveryOrderCounts) {
  for (const Json& settled :
       {Json{{"type", 0}, {"pay_money", 25}, {"month", {{"month_value", "80"}, {"pan_times", "9"}}}},
        Json{{"type", 1}, {"pay_money", 6}, {"stone", 0}, {"pay_first", "1"}},
        Json{{"type", 2}, {"pay_money", 25}, {"item_id", "2"}}}) {
    game.network().answer(kCheck, settled);
    // The type doubles as the order's id, which keeps the three orders distinct. All three are
    // settled within half a second, so the pause seen after a failed check does not follow a
    // settled one.
    pay().addCheckOrder(settled["type"].toText());
  }
  game.wait(0.5);
  const PayInfo& info = game.player().pay.info;
  EXPECT_EQ(role().vip_exp, 0);
  // Ten for each unit of money over all three orders: (25 + 6 + 25) * 10 = 560. The experience
  // stays 0 because the one ingot order brings 0 ingots.
  EXPECT_EQ(game.player().reward.charge_stone_new_realm, 560);
  // The reply's pan_times of 9 is kept as 5, while month_value is taken over as sent.
  EXPECT_EQ(std::tuple(info.stone, info.month_value, info.pan_times), std::tuple(560, 80, 5));
  EXPECT_TRUE(info.pay_first.isSet(1));
}

// The ingots that an order bought are credited once, also where the receipt names them as gains too; what the
// receipt brings beside them is credited as well.
TEST_F(ChargeTest, AReceiptCreditsItsIngotsOnce) {
  const Amount stone = role().stone;
  const Amount stones = game.player().items.getItemAmountById(165);
  game.network().answer(
      kCheck, {{"type", "1"}, {"pay_money", "6"}, {"stone", "60"}, {"inc_stone", "60"}, {"inc_item", "165 6"}});
  pay().addCheckOrder("A");
  game.wait(0.5);
  // The 60 ingots stand in the reply as "stone" and as "inc_stone"; adding both would give 120.
  // The fragment "165 6" means six of item 165.
  EXPECT_EQ(role().stone, stone + 60);
  EXPECT_EQ(role().vip_exp, 60);
  EXPECT_EQ(game.player().items.getItemAmountById(165), stones + 6);
}

TEST_F(ChargeTest, OnePaymentIsOpenAtATimeAndCancellingFreesIt) {
  game.player().config.pay_list.rows[1].money = 0;
  openCharge(Json::list());
  game.tap("btn_charge[2]");
  game.until("payment_dialog");
  EXPECT_EQ(game.text("payment_dialog/lbl_money"), "30元");
  // The dialog is still open, so this second order must not reach the network: the count below
  // stays at the one request made by the tap.
  pay().addOrder(1);
  game.tap("payment_dialog/btn_close_1");
  EXPECT_EQ(game.network().count("pay.addOrder"), 1);
  EXPECT_EQ(game.network().count(kCheck), 0);

  // Closing the dialog has to release the pending order, or this tap would open nothing.
  game.tap("btn_charge");
  EXPECT_EQ(game.text("lbl_product"), "月卡");
}

TEST_F(ChargeTest, ALogoutEndsTheConfirmations) {
  game.network().answer(kCheck, {{"type", 1}, {"stone", 60}});
  pay().addCheckOrder("A");
  pay().addCheckOrder("B");
  // A's request is already out when the logout is told. Its settlement must not be credited any
  // more, and B must not be asked for at all.
  game.client().signals().emit(LoggedOut{});
  game.wait(3);
  EXPECT_EQ(ordersAskedFor(), "A");
  EXPECT_EQ(role().stone, 100);
}

TEST_F(ChargeTest, TheMonthCardCellFollowsTheDays) {
  struct Case {
    Seconds hoursAgo;
    const char* claimed;
    bool wheel;
    std::string caption;
  };
  // The cases sit at both sides of a limit. The wheel is there after 23 hours and gone after 25. A
  // claim of "1" after 23 hours leaves something to get, while "11" after 25 hours hides the
  // button. After 29 days the card can still be claimed, after 30 it is sold again.
  for (const Case& card :
       {Case{23, "1", true, "btn_text_get.png"}, Case{25, "11", false, ""},
        Case{29 * 24, "", false, "btn_text_get.png"}, Case{30 * 24, "", false, "btn_text_charge_1.png"}}) {
    openCharge({{"month_start", game.player().now() - card.hoursAgo * 3600},
                {"month_get", card.claimed},
                {"month_value", 50}});
    const Widget& cell = game.find("pnl_item");
    const Widget& button = cell.find("btn_charge");
    EXPECT_EQ(cell.find("btn_pan").isVisible(), card.wheel) << card.hoursAgo;
    // An empty caption stands for a hidden button, so one comparison covers both the button's
    // presence and its picture.
    EXPECT_EQ(button.isVisible() ? button.find("caption_image").image() : "", card.caption) << card.hoursAgo;
    // The 80 does not come from the reply, which says 50.
    EXPECT_THAT(cell.find("lbl_desc").text(), testing::EndsWith("80元宝"));
  }
}

TEST_F(ChargeTest, TheBonusShowsItsTierAndStartsAgainAfterTheClaim) {
  // Looks the bar up at each call, so the value is that of the screen as it stands then.
  const auto percent = [&] { return game.find("pnl_bonus").find<LoadingBar>("LoadingBar_86809").percent(); };
  openCharge({{"stone", "12000"}});
  EXPECT_EQ(percent(), 100);
  game.tap("btn_get");
  EXPECT_EQ(game.closeMessage(), "是否现在就领取，领取后累积奖励将清空重新累积？");

  openCharge({{"stone", "4500"}});
  // The next tier is at 4500 + 1500 = 6000, yet the bar shows 70 and not 75, so it is not the
  // plain share of that sum.
  EXPECT_EQ(percent(), 70);
  game.tap("btn_get");
  EXPECT_THAT(game.text("lbl_msg"), testing::StartsWith("再充值1500元宝即可领取1.5倍"));
  game.network().answer("pay.get_stone", {{"inc_stone", "5850"}});
  game.tap("btn_ok");
  game.wait(0.3);
  EXPECT_EQ(game.closeMessage(), "领取成功，累积获得元宝5850");
  // The claim empties the collected sum, which takes the bar to 0 and the button away.
  EXPECT_EQ(percent(), 0);
  EXPECT_FALSE(game.isVisible("btn_get"));
}

// The top-up screen tells a claim while it is current; a reply that comes once the player has left credits the
// ingots and tells nothing on the next screen.
TEST_F(ChargeTest, AClaimIsToldOnTheTopUpScreenOnly) {
  struct Claim {
    const char* command;
    Json info;
    const char* told;
  };
  const Claim claims[] = {
      {"pay.get_stone", {{"stone", "4500"}}, "领取成功，累积获得元宝5850"},
      {"pay.get_month_card",
       {{"month_start", std::to_string(game.player().now() - 3600)}, {"month_get", "0"}},
       "领取月卡成功，获得元宝5850"},
  };
  const auto claim = [this](const char* command) {
    // Wrapping one side in std::string compares the characters; two const char* would be compared
    // by address.
    if (command == std::string("pay.get_stone")) {
      game.tap("btn_get");
      game.tap("btn_ok");
    } else {
      pay().get_month_card();
    }
  };
  for (const Claim& each : claims) {
    SCOPED_TRACE(each.command);
    openCharge(each.info);
    game.network().answer(each.command, {{"inc_stone", "5850"}});
    claim(each.command);
    game.wait(0.3);
    EXPECT_EQ(game.closeMessage(), each.told);

    openCharge(each.info);
    const Amount stone = role().stone;
    game.network().answer(each.command, {{"inc_stone", "5850"}});
    // The hold has to come before the claim, so that the reply is still out when the VIP screen
    // replaces this one.
    game.network().hold(each.command);
    claim(each.command);
    game.wait(0.3);
    game.open("vip");
    game.network().release();
    game.wait(1.5);
    EXPECT_FALSE(game.isVisible("messagebox"));
    EXPECT_EQ(role().stone, stone + 5850);
  }
}

TEST_F(ChargeTest, TheVipScreenShowsTheWayToTheNextLevelUntilTheLast) {
  role().vip = 1;
  role().vip_exp = 155;
  game.open("vip");
  game.tap("btn_prev");
  EXPECT_EQ(game.text("Label_75187"), "VIP1特权");
  // Ten experience make one yuan: 34.5 yuan are 345 points, and 155 + 345 = 500 reaches the next
  // level.
  EXPECT_EQ(game.text("lbl_charge"), "再充值34.5元");

  role().vip = 13;
  game.open("vip");
  // Level 13 is the last one, so the page stays where it is.
  game.tap("btn_next");
  EXPECT_EQ(game.text("Label_75187"), "VIP13特权");
  EXPECT_EQ(game.text("lbl_hornor"), "已经满级");
  EXPECT_EQ(game.find("pnl_detail").find("lbl_charge").text(), "");
}

TEST_F(ChargeTest, TheDailyTopUpGiftNeedsItsSumAndIsClaimedOnce) {
  constexpr auto kGift = "activity_fugu/btn_get";
  // Leaves a single activity in the list, so that the screen opens on the one under test.
  std::erase_if(game.player().config.system_activity_config,
                [](const ActivityConfig& entry) { return entry.id != "activity_fugu"; });
  game.player().config.activity_time_limit_show = {};
  game.network().answer("activity.getDayPayAll", {{"pay_money", "29"}});
  game.open("activity_time_limit");
  game.until(kGift);
  game.wait(0.5);
  EXPECT_EQ(game.text("lbl_money"), "29");
  EXPECT_FALSE(game.canTap(kGift));

  // The 29 shown first is a scripted reply. This order is a real one of 30 yuan in the realm, and
  // the sum that unlocks the gift comes from there.
  pay().addOrder(3, OrderType::kIngots);
  game.wait(0.5);
  game.tap("btn_pay");
  game.wait(2);
  game.closeMessage();
  // Another screen in between makes the activity screen open anew instead of staying with the old
  // sum.
  game.open("vip");
  game.open("activity_time_limit");
  game.wait(1);
  game.tap(kGift);
  game.wait(0.5);
  game.tap("get_item/btn_close");
  EXPECT_EQ(role().fugu_get, 1);
  EXPECT_FALSE(game.isVisible(kGift));
}

TEST_F(ChargeTest, TheSuggestionLeadsToTheTopUp) {
  game.get<ccGoCharge>().show();
  game.wait(0.3);
  game.tap("btn_charge");
  EXPECT_EQ(game.window(), "charge");
  EXPECT_FALSE(game.isVisible("go_charge"));
}

}  // namespace
}  // namespace tripod
