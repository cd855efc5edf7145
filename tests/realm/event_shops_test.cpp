/*
 * Plays the event shops, the fragment commands and the rankings as a client would, and checks
 * replies, refusals and balances. Each test sends commands through me and compares the answer with
 * what the character holds afterwards. Item stacks are set up and read back through the fixture,
 * which reaches the character's records directly, while the stone balance is read from the
 * role.login reply. The steps of a test build on one another: a purchase, sale or robbery leaves
 * the state that the next expectation relies on, so their order matters.
 */
#include "data/item_rows.h"
#include "data/skill_rows.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "model/skill_books.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

class EventShopsRealmTest : public VeteranRealmTest {
 protected:
  Amount held(int item) {
    Amount amount = 0;
    realm.editCharacter([&](const Character& character) { amount = character.itemAmount(item); });
    return amount;
  }
  // Overwrites a stack that exists and adds one only where there is none, so the amount is exact:
  // a stack of 3 set to 5 holds 5, not 8.
  void setHeld(int item, Amount amount) {
    realm.editCharacter([&](const Character& character) {
      const Record stack = character.items().child(item);
      if (stack.exists()) return stack.set("amount", amount);
      character.add(ObjectType::kItem, item, amount);
    });
  }
  // The address is carried out of the callback, so callers get a reference into the world's own
  // tables and not a copy.
  const Tables& tables() {
    const Tables* tables = nullptr;
    realm.editCharacter([&](const Character& character) { tables = &character.world().tables(); });
    return *tables;
  }
  // The search result is dereferenced at once, so the tables must hold a skill with a group of
  // exactly three.
  const SkillRow& threePieceBook() {
    return *tables().BasicSkills.firstWhere([](const SkillRow& row) { return row.group.size() == 3; });
  }
};

// The realm's clock starts on a Monday, whose stock is rows 1 to 6.
TEST_F(EventShopsRealmTest, TheBlackMarketSellsTodaysRowsOnceEach) {
  const Amount stone = me.call("role.login")["stone"].toInt64();
  me.call("black_shop.shop", {{"id", 2}});
  EXPECT_EQ(me.call("role.login")["stone"].toInt64(), stone - 210);
  EXPECT_EQ(me.refusal("black_shop.shop", {{"id", 2}}), Error::kAlreadyBought);
  EXPECT_EQ(me.refusal("black_shop.shop", {{"id", 7}}), Error::kNotFound) << "a Tuesday row";
  EXPECT_EQ(me.call("black_shop.get_buy")["list"].items().size(), 1U);
  // Purchases count for the day only, so on Tuesday the list of bought rows starts empty.
  realm.advance(kSecondsPerDay);
  EXPECT_TRUE(me.call("black_shop.get_buy")["list"].items().empty());
}

TEST_F(EventShopsRealmTest, AHeroOfferRefreshTakesATokenElseIngotsAndABoughtOfferKeepsItsStamp) {
  const Json offers = me.call("qunyin_shop.get_info")["list"];
  ASSERT_EQ(offers.items().size(), 6U);
  EXPECT_GT(offers.at(0)["refresh_stamp"].toInt64(), RealmTest::kStart);
  const int first = offers.at(0)["id"].toInt();
  const Json bought = me.call("qunyin_shop.buy", {{"id", first}});
  EXPECT_EQ(me.refusal("qunyin_shop.buy", {{"id", first}}), Error::kAlreadyBought);
  EXPECT_EQ(me.call("qunyin_shop.get_info")["list"].at(0)["stamp"].toInt64(), bought["stamp"].toInt64());

  // One token pays for exactly one refresh. The first call takes it from 1 to 0, the second finds
  // none and costs 20 stone, and a total of 20 for both shows that the first took no stone.
  setHeld(kHeroOfferCurrency, 1);
  const Amount stone = me.call("role.login")["stone"].toInt64();
  const Json fresh = me.call("qunyin_shop.refresh")["list"];
  EXPECT_NE(fresh.at(0)["id"], offers.at(0)["id"]);
  EXPECT_EQ(held(kHeroOfferCurrency), 0);
  me.call("qunyin_shop.refresh");
  EXPECT_EQ(me.call("role.login")["stone"].toInt64(), stone - 20);
  // The bought offer has left the list by now, so it is reported as not found and no longer as
  // already bought.
  EXPECT_EQ(me.refusal("qunyin_shop.buy", {{"id", first}}), Error::kNotFound);
}

TEST_F(EventShopsRealmTest, StonesBuyTheRowsAndATopUpGivesOneAYuan) {
  // Five is the whole price of row 1, so one purchase empties the stack and the next is refused.
  setHeld(kEventStone, 5);
  me.call("stone.shop", {{"id", 1}});
  EXPECT_EQ(held(kEventStone), 0);
  EXPECT_EQ(me.refusal("stone.shop", {{"id", 1}}), Error::kNoItem);

  const Json order{{"id", me.call("pay.addOrder", {{"id", 3}, {"type", 1}})["order_id"]}};
  me.call("pay.checkOrder", order);
  // The order was already settled by the call above. Asking again repeats the same gain, but the
  // stack stays at 30 and does not reach 60.
  EXPECT_EQ(me.call("pay.checkOrder", order)["inc_item"].toText(), "165 30");
  EXPECT_EQ(held(kEventStone), 30);
}

TEST_F(EventShopsRealmTest, FragmentsSellByGradeComposeAndAreRobbedFromComputersWhoKeepThem) {
  const SkillRow& book = threePieceBook();
  // Clearing all three fragments first leaves two of one kind to sell, so a fragment of grade 3
  // would bring 2 * 3 * kFragmentSilverPerGrade.
  for (const int fragment : book.group) setHeld(fragment, 0);
  setHeld(book.group.at(1), 2);
  const int grade = tables().BasicItems[book.group.at(1)].grade;
  EXPECT_EQ(me.call("piece.sell", {{"skill_id", book.id}})["inc_gold"].toInt64(), 2 * grade * kFragmentSilverPerGrade);
  EXPECT_EQ(me.refusal("piece.sell", {{"skill_id", book.id}}), Error::kNoItem);

  const Json listed = me.call("piece.getList", {{"skill_id", book.id}});
  EXPECT_EQ(listed["skill_id"].toInt(), book.id);
  ASSERT_FALSE(listed["list"].items().empty());
  const Json target = listed["list"].at(0);
  const Json body{{"skill_id", book.id}, {"d_guid", target["guid"]}, {"item_id", target["item_id"]}};
  int won = 0;
  for (int rob = 0; rob < 10; ++rob) {
    const Json reply = me.call("piece.rob", body);
    EXPECT_TRUE(reply["result"]["retval"].has("combat"));
    // Every robbery brings a combat, but inc_item is in the reply only when a fragment was won.
    won += reply.has("inc_item") ? 1 : 0;
    // Hay is topped up after each robbery so that ten in a row are not refused for lack of it.
    setRole({{"hay", 10}});
  }
  EXPECT_GT(won, 0);
  EXPECT_LT(won, 10) << "by chance";
  // Each win adds one fragment. The count matches because the stacks were emptied at the start and
  // the sale took the rest.
  EXPECT_EQ(held(target["item_id"].toInt()), won);
  EXPECT_EQ(
      me.refusal("piece.rob", {{"skill_id", book.id}, {"d_guid", me.login["guid"]}, {"item_id", target["item_id"]}}),
      Error::kNotFound);

  // One of each fragment is enough for a single book, so the second composing finds nothing left.
  for (const int fragment : book.group) setHeld(fragment, 1);
  me.call("piece.compose", {{"skill_id", book.id}});
  EXPECT_EQ(me.refusal("piece.compose", {{"skill_id", book.id}}), Error::kNoItem);
}

TEST_F(EventShopsRealmTest, TheRankingsListEveryoneInOrderWithTheCallersPlace) {
  const Json levels = me.call("activity.getLevelLadder");
  const auto& list = levels["list"].items();
  ASSERT_GE(list.size(), 10U);
  for (std::size_t place = 1; place < list.size(); ++place) {
    EXPECT_GE(list[place - 1]["level"].toInt(), list[place]["level"].toInt());
  }
  // Places count from 1, so place 1 is list[0]. The caller may stand beyond the end of the list,
  // and the entry is compared only when it is there.
  const int own = levels["my_level_ladder"].toInt();
  ASSERT_GT(own, 0);
  if (own <= static_cast<int>(list.size())) {
    EXPECT_EQ(list[own - 1]["guid"], me.login["guid"]);
  }
  EXPECT_GT(me.call("activity.getPowerLadder")["my_power_ladder"].toInt(), 0);
}

}  // namespace
}  // namespace tripod::realm
