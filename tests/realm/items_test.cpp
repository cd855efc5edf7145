#include "data/item_rows.h"
#include "data/tables.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

class ItemsRealmTest : public VeteranRealmTest {
 protected:
  /// The veteran holds enough of these and no such hero.
  const ItemRow& zhouYu() {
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
  EXPECT_EQ(me.refusal("items.use_suipian", {{"id", fragment.id}}), Error::kAtLimit);
  EXPECT_EQ(me.refusal("items.use_suipian", {{"id", kFosterPill}}), Error::kNotAllowed);
}

TEST_F(ItemsRealmTest, FragmentsSellForTheSilverOfTheirRowAndNoMoreThanAreHeld) {
  const ItemRow& fragment = zhouYu();
  const Amount before = held(fragment.id);
  const Json sold = me.call("items.sell_suipian", {{"id", fragment.id}, {"amount", 5}});
  EXPECT_EQ(sold["inc_gold"].toInt64(), 5 * fragment.effect.gold);
  EXPECT_EQ(held(fragment.id), before - 5);
  EXPECT_EQ(me.refusal("items.sell_suipian", {{"id", fragment.id}, {"amount", before}}), Error::kNoItem);
  EXPECT_EQ(me.refusal("items.sell_suipian", {{"id", fragment.id}, {"amount", 0}}), Error::kBadParameter);
  EXPECT_EQ(held(fragment.id), before - 5);
}

}  // namespace
}  // namespace tripod::realm
