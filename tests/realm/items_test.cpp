/*
 * Plays a veteran character through the items commands and compares each reply with the stock that
 * is really stored. Accepted commands are checked by their gain and loss fields, and commands that
 * must fail by the error that refusal returns. The helper held reads the amount from the character
 * itself, so a reply that says one thing while the store says another is noticed. Later checks in
 * a test build on what the earlier commands used up, so their order matters.
 */
#include "base/text.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

class ItemsRealmTest : public VeteranRealmTest {
 protected:
  /// The veteran holds enough of these and no such hero.
  const ItemRow& zhouYu() {
    // The pointer is set inside the callback and used after it, which relies on the table keeping
    // its rows in place and on a row of this name being there.
    const ItemRow* found = nullptr;
    realm.editWorld([&](World& world) {
      found = world.tables().BasicItems.firstWhere([](const ItemRow& row) { return row.name == "周瑜碎片"; });
    });
    return *found;
  }
  Amount held(int id) {
    Amount amount = 0;
    realm.editCharacter([&](const Character& character) { amount = character.itemAmount(id); });
    return amount;
  }
};

TEST_F(ItemsRealmTest, FragmentsBecomeTheirHeroOnce) {
  const ItemRow& fragment = zhouYu();
  const Amount before = held(fragment.id);
  const Json used = me.call("items.use_suipian", {{"id", fragment.id}});
  EXPECT_FALSE(used["inc_hero"].toText().empty());
  EXPECT_LT(held(fragment.id), before);
  // The hero has joined by now, so the second use fails on the limit and not on the stock.
  EXPECT_EQ(me.refusal("items.use_suipian", {{"id", fragment.id}}), Error::kAtLimit);
  EXPECT_EQ(me.refusal("items.use_suipian", {{"id", kFosterPill}}), Error::kNotAllowed);
}

TEST_F(ItemsRealmTest, FragmentsSellForTheSilverOfTheirRowAndNoMoreThanAreHeld) {
  const ItemRow& fragment = zhouYu();
  const Amount before = held(fragment.id);
  const Json sold = me.call("items.sell_suipian", {{"id", fragment.id}, {"amount", 5}});
  EXPECT_EQ(sold["inc_gold"].toInt64(), 5 * fragment.effect.gold);
  EXPECT_EQ(held(fragment.id), before - 5);
  // Five are already sold, so asking for the first amount asks for five more than are left.
  EXPECT_EQ(me.refusal("items.sell_suipian", {{"id", fragment.id}, {"amount", before}}), Error::kNoItem);
  EXPECT_EQ(me.refusal("items.sell_suipian", {{"id", fragment.id}, {"amount", 0}}), Error::kBadParameter);
  EXPECT_EQ(held(fragment.id), before - 5);
}

TEST_F(ItemsRealmTest, BoxesGiveOneThingEachAndALockedOneTakesItsKey) {
  constexpr int kBronzeBox = 101, kBronzeKey = 104, kBuildingBox = 158;
  const Json one = me.call("items.open_hezi", {{"id", kBronzeBox}, {"type", 1}});
  EXPECT_EQ(one["dec_item"].toText(), "101 1,104 1");
  // Each empty() counts as 0 or 1, so a sum of 1 means that exactly one of the two gains is
  // filled.
  EXPECT_EQ(one["inc_equip"].toText().empty() + one["inc_skill"].toText().empty(), 1);
  const Json ten = me.call("items.open_hezi", {{"id", kBuildingBox}, {"type", 2}});
  EXPECT_EQ(ten["dec_item"].toText(), "158 10");
  Amount given = 0;
  // Each stack is an id and an amount. The amounts are added up whichever items came out.
  for (const std::string& stack : split(ten["inc_item"].toText(), ",")) given += ItemNeeds::parse(stack).at(0).amount;
  EXPECT_GE(given, 10);  // ten entries of one to three pieces
  EXPECT_LE(given, 30);

  // Five keys are too few for ten boxes. The refusal must not take any box, which leaves 19 of the
  // 20 that were there before the first was opened.
  realm.editCharacter([](const Character& character) { character.items().child(kBronzeKey).set("amount", 5); });
  EXPECT_EQ(me.refusal("items.open_hezi", {{"id", kBronzeBox}, {"type", 2}}), Error::kNoItem);
  EXPECT_EQ(held(kBronzeBox), 19);
  EXPECT_EQ(me.refusal("items.open_hezi", {{"id", kFosterPill}, {"type", 1}}), Error::kNotAllowed);
}

TEST_F(ItemsRealmTest, PillsRestoreOrGiveTheirContents) {
  // A known start makes the sum exact: 5 and the 10 of the pill give 15.
  setRole({{"action_point", 5}});
  const Json stamina = me.call("items.use_danyao", {{"id", 107}});
  EXPECT_EQ(stamina["action_point"].toInt(), 15);
  EXPECT_EQ(stamina["inc_action_point"].toInt(), 10);
  EXPECT_TRUE(stamina.has("ap_stamp"));
  EXPECT_EQ(me.call("items.use_danyao", {{"id", 108}})["inc_hay"].toInt(), 5);
  EXPECT_EQ(me.call("items.use_danyao", {{"id", 109}})["inc_order"].toInt(), 5);
  EXPECT_EQ(me.call("items.use_danyao", {{"id", 146}})["inc_gold"].toInt(), 10000);
  EXPECT_EQ(held(107), 19);
  EXPECT_EQ(me.refusal("items.use_danyao", {{"id", 101}}), Error::kNotAllowed);
}

TEST_F(ItemsRealmTest, GiftPacksOpenFromTheirLevel) {
  constexpr int kNewcomer = 135;
  const Json opened = me.call("items.open_libao", {{"id", kNewcomer}});
  EXPECT_EQ(opened["inc_gold"].toInt(), 5000);
  EXPECT_THAT(opened["inc_item"].toText(), testing::HasSubstr("136 1"));
  EXPECT_EQ(me.refusal("items.open_libao", {{"id", kNewcomer}}), Error::kNoItem);
  // The pack is put straight into the stock, so that the level is what stands in the way. A
  // refused pack must not be used up.
  realm.editCharacter([](const Character& character) { character.add(ObjectType::kItem, 142, 1); });
  EXPECT_EQ(me.refusal("items.open_libao", {{"id", 142}}), Error::kLevelTooLow);
  EXPECT_EQ(held(142), 1);
}

TEST_F(ItemsRealmTest, OnlySellableItemsSellAndNoMoreThanAreHeld) {
  const Amount before = held(2);
  EXPECT_EQ(me.call("items.sell", {{"id", 2}, {"amount", 3}})["inc_gold"].toInt(), 15000);
  // After the sale before - 3 are left, so this asks for one too many: with 10 at first, 7 are
  // left and 8 are asked for.
  EXPECT_EQ(me.refusal("items.sell", {{"id", 2}, {"amount", before - 2}}), Error::kNoItem);
  EXPECT_EQ(me.refusal("items.sell", {{"id", 104}, {"amount", 1}}), Error::kItemNotForSale);
  EXPECT_EQ(held(2), before - 3);
}

}  // namespace
}  // namespace tripod::realm
