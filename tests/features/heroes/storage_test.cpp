/*
 * Tests the bag window: what it lists, opening boxes with and without keys, selling, and the item
 * card. Each test calls holdOnly() first, which leaves the character with just the named stacks
 * and opens the bag, so rows can be addressed by position. Scripted, held and refused replies then
 * check that the bag can be used again after a use or a sale, whatever the answer was.
 */
#include <map>

#include "data/item_rows.h"
#include "data/tables.h"
#include "model/role.h"
#include "model/role_items.h"
#include "support/popups.h"

namespace tripod {
namespace {

constexpr int kBronzeBox = 101, kBronzeKey = 104, kDrumstick = 107, kBuildingBox = 158, kIngot = 2;

/// Leaves the veteran these stacks alone, and opens the bag.
void holdOnly(Game& game, const std::map<int, Amount>& stacks) {
  game.enterGame();
  game.realm().editCharacter([&](const realm::Character& me) {
    // Emptying has to come first, or the stacks added next would be set to 0 as well.
    for (const realm::Record& stack : me.items().children()) stack.set("amount", 0);
    for (const auto& [id, amount] : stacks) me.add(ObjectType::kItem, id, amount);
  });
  game.relogin("storage");
}

// The names from top to bottom, so that a comparison checks the order as well as the contents.
std::vector<std::string> names(const Game& game) {
  std::vector<std::string> shown;
  for (const Widget* label : game.findAll("sv_items/lbl_name")) shown.emplace_back(label->text());
  return shown;
}

TEST(Storage, ListsAllButFragmentsInTheirOrderAndDropsEmptyStacks) {
  Game game;
  const int heroFragment =
      game.tables().BasicItems.firstWhere([](const ItemRow& row) { return row.type == ItemType::kHeroFragment; })->id;
  holdOnly(game, {{kIngot, 3}, {kBuildingBox, 1}, {kDrumstick, 1}, {heroFragment, 50}});
  // The order is the bag's own and not that of the ids: 107, 158, 2. The 50 fragments do not
  // appear.
  EXPECT_EQ(names(game), (std::vector<std::string>{"鸡腿", "建材箱", "银锭"}));
  // Rows count from 1, so [3] is the ingot, whose button sells instead of using. The single
  // building box in row 2 has no button for ten.
  EXPECT_EQ(game.find("btn_use[3]/caption_image").image(), "btn_text_sell_2.png");
  EXPECT_FALSE(game.isVisible("btn_use_10[2]"));

  game.tap("btn_use");  // the drumstick, the last of its stack
  EXPECT_THAT(awaitMessage(game), testing::StartsWith("道具使用成功，获得："));
  EXPECT_EQ(names(game), (std::vector<std::string>{"建材箱", "银锭"}));
}

TEST(Storage, AKeyBoxOffersItsMissingKeysAndTenNeedTenBoxes) {
  Game game;
  holdOnly(game, {{kBronzeBox, 12}, {kBuildingBox, 9}});
  EXPECT_TRUE(game.isVisible("btn_use_10[2]"));
  // Nine boxes show the button for ten but do not enable it; the twelve in row 1 do, as the later
  // taps use it.
  EXPECT_FALSE(game.canTap("btn_use_10[2]"));

  game.tap("btn_use");
  awaitPopup(game, "item_buy");
  EXPECT_EQ(game.text("item_buy/lbl_name"), "青铜钥匙");
  EXPECT_EQ(game.text("item_buy/lbl_amount"), "1");
  game.tap("item_buy/btn_cancel");
  game.wait(0.5);

  game.realm().editCharacter([](const realm::Character& me) { me.add(ObjectType::kItem, kBronzeKey, 4); });
  game.relogin("storage");
  game.tap("btn_use_10");
  awaitPopup(game, "item_buy");
  // Ten boxes take ten keys and 4 are held, so 6 are offered. Buying them brings the stock to 10
  // and opens nothing yet.
  EXPECT_EQ(game.text("item_buy/lbl_amount"), "6");
  game.tap("item_buy/btn_ok");
  game.wait(1);
  EXPECT_EQ(game.player().items.getItemAmountById(kBronzeKey), 10);

  game.tap("btn_use_10");
  awaitPopup(game, "items_list");
  // Opening ten at once is sent as type 2. It leaves 12 - 10 = 2 boxes and no key.
  EXPECT_EQ(game.network().lastBody("items.open_hezi")["type"].toInt(), 2);
  EXPECT_EQ(game.player().items.getItemAmountById(kBronzeBox), 2);
  EXPECT_EQ(game.player().items.getItemAmountById(kBronzeKey), 0);
}

TEST(Storage, OneUseIsPendingAtATimeButNoneIsLostForGood) {
  Game game;
  holdOnly(game, {{kBuildingBox, 5}});
  // The reply is held back, so the second tap falls while the first use is still pending and must
  // not send anything.
  game.network().hold("items.open_hezi");
  game.tap("btn_use");
  game.tap("btn_use");
  game.network().release();
  awaitPopup(game, "get_item");
  EXPECT_EQ(game.network().count("items.open_hezi"), 1);
  game.tap("get_item/btn_close");
  game.wait(0.5);

  // A reply that gives nothing shows an empty popup, a refusal shows its box, and one may leave before the reply: the
  // bag can be used again after each.
  game.network().answer("items.open_hezi", {{"id", kBuildingBox}});
  game.tap("btn_use");
  awaitPopup(game, "get_item");
  EXPECT_FALSE(game.isVisible("get_item/pnl_item_1"));
  game.tap("get_item/btn_close");
  game.wait(0.5);
  game.network().refuse("items.open_hezi", 1006);
  game.tap("btn_use");
  awaitMessage(game);
  // Counted only now, after the scripted reply and the refusal, so the check below measures the
  // held use alone.
  const Amount boxes = game.player().items.getItemAmountById(kBuildingBox);
  game.network().hold("items.open_hezi");
  game.tap("btn_use");
  game.open("hero_list");
  game.network().release();
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("get_item"));  // the bag shows the gains, and only while it is current
  EXPECT_EQ(game.player().items.getItemAmountById(kBuildingBox), boxes - 1);
  game.open("storage");
  game.tap("btn_use");
  awaitPopup(game, "get_item");
  // Five requests in all: the first use, the empty reply, the refusal, the one left behind and
  // this last one. A lock that was not released would make the count smaller.
  EXPECT_EQ(game.network().count("items.open_hezi"), 5);
}

TEST(Storage, TheSalePopupStartsAtTheStackAndHasNoCap) {
  Game game;
  holdOnly(game, {{kIngot, 3}});
  game.tap("btn_use");
  awaitPopup(game, "item_sell");
  EXPECT_EQ(game.text("item_sell/lbl_amount"), "3");
  // An ingot sells for 5000: three make 15000, shown as 1.5 in units of ten thousand, and two make
  // 1.
  EXPECT_EQ(game.text("item_sell/lbl_payment"), "1.5万");
  game.tap("item_sell/btn_dec");
  EXPECT_EQ(game.text("item_sell/lbl_payment"), "1万");
  // Holding the button repeats the increase, here past the 3 that are held. The sale is then
  // refused and the stack stays whole.
  game.press("item_sell/btn_inc", 1.2);
  EXPECT_GT(std::stoi(game.text("item_sell/lbl_amount")), 3);
  game.tap("item_sell/btn_ok");
  awaitMessage(game);  // more than are held
  EXPECT_EQ(game.player().items.getItemAmountById(kIngot), 3);

  // A sale answered without a record only redraws the list.
  game.network().answer("items.sell", Json());
  game.tap("btn_use");
  awaitPopup(game, "item_sell");
  game.tap("item_sell/btn_ok");
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("get_item"));

  // Taken after the two sales that failed to change anything, so the gain is exactly 3 x 5000.
  const Amount silver = game.player().role.gold;
  game.tap("btn_use");
  awaitPopup(game, "item_sell");
  game.tap("item_sell/btn_ok");
  closeRewards(game);
  EXPECT_EQ(game.player().role.gold, silver + 15000);
  EXPECT_THAT(names(game), testing::IsEmpty());
}

TEST(Storage, TheIconShowsTheCardWhoseUseSkipsTheLock) {
  Game game;
  holdOnly(game, {{kBronzeBox, 2}, {kBronzeKey, 2}});
  game.tap("img_item_bg");
  awaitPopup(game, "item_info");
  game.tap("item_info/btn_use");
  closeRewards(game);
  // One box of the two has been opened from the card, with a key at hand for it.
  EXPECT_EQ(game.player().items.getItemAmountById(kBronzeBox), 1);
}

}  // namespace
}  // namespace tripod
