/*
 * Plays a character's purchases against the realm: paid orders, the month card, draws and the
 * limits of the shop. The tests send commands through `me` and check the fields of a reply or the
 * error of a refusal, while `realm` moves the clock and edits the stored character directly. Paid
 * orders mostly go through `pay`, which adds one and checks it until it is settled. The steps
 * within a test depend on their order, because balances, claims and counters carry over from call
 * to call.
 */
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "realm/character.h"
#include "realm/newcomer.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

class ShopRealmTest : public RealmTest {
 protected:
  /// The reply that settles a new order.
  Json pay(int id, int type) {
    const Json order{{"id", me.call("pay.addOrder", {{"id", id}, {"type", type}})["order_id"]}};
    // The first check finds the order still open and answers without `type`. The second settles
    // it, and a third must repeat that reply.
    EXPECT_FALSE(me.call("pay.checkOrder", order).has("type"));
    const Json settled = me.call("pay.checkOrder", order);
    EXPECT_EQ(me.call("pay.checkOrder", order), settled);
    return settled;
  }
};

TEST_F(ShopRealmTest, AnOrderIsSettledOnceAndOnlyTheFirstOfAPackageDoubles) {
  EXPECT_EQ(pay(3, 1)["stone"].toInt(), 600);
  EXPECT_EQ(pay(3, 1)["stone"].toInt(), 300);
  const Json role = me.call("role.login");
  // The two orders account for 900 of this balance, 600 doubled and 300 plain.
  EXPECT_EQ(role["stone"].toInt(), 1000);
  EXPECT_EQ(role["vip"].toInt(), 2);
  EXPECT_EQ(me.call("pay.get_stone")["inc_stone"].toInt(), 660);
  EXPECT_EQ(me.refusal("pay.get_stone"), Error::kConditionNotMet);
  EXPECT_EQ(me.refusal("pay.addOrder", {{"id", 1}, {"type", 1}}), Error::kBadParameter);
}

TEST_F(ShopRealmTest, TheMonthCardPaysOnceADayForThirtyDays) {
  // Ordered before the card is bought, so that two orders are open at once and this one meets a
  // card already running.
  const Json second{{"id", me.call("pay.addOrder", {{"id", 1}, {"type", 0}})["order_id"]}};
  pay(1, 0);
  // A first check leaves the order open, so the refusal can only come from the next one.
  me.call("pay.checkOrder", second);
  EXPECT_EQ(me.refusal("pay.checkOrder", second), Error::kAlreadyBought) << "it would start the card afresh";
  EXPECT_EQ(me.call("pay.get_month_card")["inc_stone"].toInt(), 80);
  EXPECT_EQ(me.refusal("pay.get_month_card"), Error::kAlreadyClaimed);
  EXPECT_EQ(me.refusal("pay.pan"), Error::kNoTimesLeft) << "the card brings no turn of its wheel";
  pay(1, 2);
  const int raised = me.call("pay.pan")["month_value"].toInt();
  EXPECT_EQ(me.refusal("pay.pan"), Error::kNoTimesLeft);
  // The day of purchase is day 1, so 29 days later is day 30 and still pays. One more day ends the
  // card, although the days between were never claimed.
  realm.advance(29 * kSecondsPerDay);
  EXPECT_EQ(me.call("pay.get_month_card")["inc_stone"].toInt(), raised);
  realm.advance(kSecondsPerDay);
  EXPECT_EQ(me.refusal("pay.get_month_card"), Error::kConditionNotMet);
}

TEST_F(ShopRealmTest, DrawsAreFreeThenTakeATokenThenIngots) {
  const Json offer{{"type", 2}};
  EXPECT_FALSE(me.call("twisted_egg.free_twisted", offer).has("chips_list")) << "the guide waits for a plain result";
  EXPECT_EQ(me.refusal("twisted_egg.free_twisted", offer), Error::kCoolingDown);

  realm.editCharacter(skipLessons);
  me.call("cdk.getCDK", {{"cdk", "TRIPOD"}});
  // Codes match without regard to case, so the other spelling counts as the same claim.
  EXPECT_EQ(me.refusal("cdk.getCDK", {{"cdk", "tripod"}}), Error::kAlreadyClaimed);
  const Json draw = me.call("twisted_egg.twisted", offer);
  EXPECT_EQ(draw["dec_item"].toText(), "155 1");
  // `chip_index` counts from 1 and the list from 0.
  const Json& won = draw["chips_list"].at(draw["chip_index"].toInt() - 1);
  EXPECT_EQ(draw["inc_chip"].toText(), won["item_id"].toText() + " " + won["number"].toText());

  realm.advance(4 * kSecondsPerDay);
  EXPECT_EQ(me.call("twisted_egg.twisted", offer)["dec_stone"].toInt(), 64);
}

TEST_F(ShopRealmTest, TheTenthPremiumDrawIsOfGradeA) {
  // With 9 draws on the counter the next is the tenth, which must bring grade 4 and set the
  // counter back to 0.
  setRole({{"first_twisted_egg", "1 1 1"}, {"twisted_hero_times", 9}});
  const Json draw = me.call("twisted_egg.free_twisted", {{"type", 3}});
  const int hero = NumberList::parse(draw["inc_hero"].toText()).at(2);
  realm.editWorld([&](World& world) { EXPECT_EQ(world.tables().BasicHeros[hero].grade, 4); });
  EXPECT_EQ(draw["twisted_hero_times"].toInt(), 0);
}

TEST_F(ShopRealmTest, PurchasesKeepToTheirLimits) {
  setRole({{"stone", 1000}});
  EXPECT_EQ(me.refusal("shop.buy", {{"id", 128}, {"amount", 1}}), Error::kItemNotForSale);
  // The balance is fixed at 1000 above, which is less than 26 pieces cost.
  EXPECT_EQ(me.refusal("shop.buy", {{"id", 107}, {"amount", 26}}), Error::kNoStone);
  EXPECT_EQ(me.refusal("shop.buy_vip_gift", {{"id", 115}}), Error::kVipTooLow);
  me.call("shop.buy_one", {{"id", 132}});
  EXPECT_EQ(me.refusal("shop.buy_one", {{"id", 132}}), Error::kAlreadyBought);
  EXPECT_EQ(me.call("shop.buy_ap")["action_point"].toInt(), 80);
  EXPECT_EQ(me.refusal("shop.buy_ap"), Error::kNoTimesLeft);
}

}  // namespace
}  // namespace tripod::realm
