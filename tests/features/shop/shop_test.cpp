/*
 * Covers the recruiting offers, the popup that shows their result, and the shop's packs, purchase
 * popup and gift codes. A free offer sends one command and a paid one another, so a scripted reply
 * has to be queued under the command that the tap will send. A draw with a roulette runs through
 * its cells first and shows the fragments when it stops; without one the fragments come at once.
 * From the result the player leaves or draws again, and drawing again keeps the popup's session
 * going until the exit is tapped.
 */
#include "common/popups/get_hero.h"
#include "common/popups/item_buy.h"
#include "data/hero_rows.h"
#include "engine/audio.h"
#include "engine/silent_audio.h"
#include "engine/stage.h"
#include "features/home/cdkey_wnd.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/role.h"
#include "model/role_items.h"
#include "proxy/shop_proxy.h"
#include "support/game.h"
#include "support/popups.h"

namespace tripod {
namespace {

constexpr int kZhaoYun = 44;
constexpr auto kPaidDraw = "twisted_egg.twisted";
constexpr auto kFreeDraw = "twisted_egg.free_twisted";

class ShopTest : public testing::Test {
 protected:
  ShopTest() { game.enterGame(); }

  void openShop(ShopTab tab = ShopTab::kRecruit) {
    game.get<ShopProxy>().getInfo(tab);
    game.until("shop_list");
  }

  // Writes the stacks directly, past the realm. Both tokens must already be among the player's
  // items, because the pointer found is used unchecked.
  void holdTokens(Amount amount) {
    for (const int token : {kRecruitToken, kPremiumRecruitToken}) {
      game.player().items.getItemById(token)->data.amount = amount;
    }
  }

  /// Draws with a hand-written reply that gives Zhao Yun and has a roulette, unless `changes` say otherwise.
  void draw(int offer, const Json& changes) {
    // The 44 in "inc_hero" is kZhaoYun. The six cells hold items 5 to 10, two of each, so cell 1
    // is item 5 and agrees with the gain "5 2"; a test that changes the cell alone breaks that
    // match on purpose.
    Json reply{{"type", std::to_string(offer)}, {"inc_hero", "9001 44 1 0"}, {"inc_chip", "5 2"}, {"chip_index", 1}};
    for (int item = 5; item <= 10; ++item) reply.field("chips_list").push({{"item_id", item}, {"number", "2"}});
    // The changes are set last and replace whole fields, so "chips_list" given as "none" removes
    // the roulette altogether. The reply is queued for the free command: the offer must be free
    // when draw is called.
    for (const auto& [field, value] : changes.fields()) reply.set(field, value);
    game.network().answer(kFreeDraw, reply);
    game.tap(fmt::format("pnl_hire_{}/btn_hire", offer));
    game.until("pnl_hero");
  }

  void closeResult() {
    game.until("btn_exit");
    game.wait(0.3);
    // The rewards popup lies over the result and would take the tap, so it goes first if it has
    // come.
    if (game.isVisible("get_item")) game.tap("get_item/btn_close");
    game.tap("btn_exit");
    game.until("the result closed", [&] { return !game.get<ccGetHero>().display(); });
  }

  Game game;
};

TEST_F(ShopTest, FreeDrawsFollowTheirCoolDownAndTheDailyLimit) {
  // 597 s after the last draw the offer is still cooling down; the 4 s waited below carry it past
  // 600.
  game.network().answer("shop.getInfo", {{"stamp1", game.player().now() - 597}, {"times1", "4"}});
  openShop();
  EXPECT_EQ(game.text("pnl_hire_1/lbl_free_caption"), "下次免费时间");
  game.network().refuse(kPaidDraw, 1001);
  game.tap("pnl_hire_1/btn_hire");
  EXPECT_EQ(game.closeMessage(), "主公，您的银两不足！");

  game.wait(4);
  // Four of the five daily draws are used, which leaves one.
  EXPECT_EQ(game.text("pnl_hire_1/lbl_free"), "1/5");
  draw(1, {{"stamp", game.player().now()}, {"times1", "5"}});
  closeResult();
  // The cool-down is over again, but the fifth draw was the last of the day, so the next tap sends
  // the paid command: one free request and two paid ones in all.
  game.skipTime(600);
  EXPECT_EQ(game.text("pnl_hire_1/lbl_free"), "0");
  game.tap("pnl_hire_1/btn_hire");
  EXPECT_EQ(game.network().count(kPaidDraw), 2);
  EXPECT_EQ(game.network().count(kFreeDraw), 1);
}

TEST_F(ShopTest, TokensReplaceTheDiscountedPrice) {
  // Moves the clock to a day on which the offers are discounted.
  game.skipTime(4 * kSecondsPerDay);
  holdTokens(1);
  openShop();
  EXPECT_EQ(game.text("pnl_hire_1/lbl_price"), "8000");
  EXPECT_EQ(game.find("pnl_hire_1/img_discount").image(), "images/label_zhe_8.png");
  // With a token in hand the price is one token, and the discount does not apply to it.
  EXPECT_EQ(game.text("pnl_hire_3/lbl_price"), "1");
  EXPECT_FALSE(game.isVisible("pnl_hire_3/img_discount"));

  // The reply takes the single token away, so the price turns back to ingots: 224 is 280 at eight
  // tenths. Nine draws made mean that the next one is sure to be of grade A.
  draw(3, {{"dec_item", "156 1"}, {"twisted_hero_times", "9"}});
  game.until("btn_again");
  EXPECT_EQ(game.text("btn_again/lbl_price"), "224");
  EXPECT_TRUE(game.isVisible("btn_again/img_discount"));
  EXPECT_EQ(game.text("lbl_desc_1"), "本次招募必得A级");
  EXPECT_EQ(game.text("pnl_hire_3/lbl_price"), "224");
}

// The guaranteed grade is told in the offer's column, off the figures on its left and clear of every other text there.
TEST_F(ShopTest, TheGuaranteeStandsInTheOffersColumnClearOfTheRest) {
  constexpr double kFiguresWidth = 336;
  // The comparisons are strict, so boxes that merely share an edge do not overlap.
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const int needed = game.player().config.twisted_hero_times_get_a;
  // The two ends of the count: no draw made yet, and one short of the guarantee. The text differs
  // between them and has to fit in both cases.
  for (const int made : {0, needed - 1}) {
    game.player().role.twisted_hero_times = made;
    openShop();
    SCOPED_TRACE(game.text("lbl_guarantee"));
    const Widget& panel = game.find("pnl_hire_3");
    const Rect guarantee = panel.find("lbl_guarantee").worldBox();
    EXPECT_GE(guarantee.x, panel.worldBox().x + kFiguresWidth);
    for (const char* other :
         {"img_title", "img_usual", "img_lucky", "lbl_free_caption", "lbl_free", "lbl_price", "btn_hire", "tips"}) {
      EXPECT_FALSE(overlaps(guarantee, panel.find(other).worldBox())) << other;
    }
  }
}

TEST_F(ShopTest, OnlyAResultWithoutARouletteShortensTheIngotPrice) {
  holdTokens(0);
  openShop();
  // The price of offer 2 sits at index 1. 20000 is large enough to be shortened to 2万, which is
  // what tells the two kinds of result apart.
  game.player().config.twisted_req.rows[1] = 20000;
  draw(2, {});
  game.until("btn_again");
  EXPECT_EQ(game.text("btn_again/lbl_price"), "20000");
  closeResult();

  draw(2, {{"chips_list", "none"}});
  game.until("btn_again");
  EXPECT_EQ(game.text("btn_again/lbl_price"), "2万");
}

TEST_F(ShopTest, TheRouletteStopsOnTheCellWon) {
  openShop();
  for (const int won : {1, 6}) {
    draw(2, {{"chip_index", won}});
    const double start = game.client().stage().time();
    game.until("btn_exit");
    // The light takes 0.1 s a cell and passes three full rounds of six before the last stretch:
    // cell 1 is reached after 1.9 s, cell 6 after 2.4 s.
    EXPECT_NEAR(game.client().stage().time() - start, (won + 18) * 0.1, 0.05);
    EXPECT_TRUE(game.isVisible(fmt::format("pnl_list/pnl_item_{}/item_bg_selected", won)));
    // The cells passed on the way must have gone dark again.
    EXPECT_EQ(game.findAll("item_bg_selected").size(), 1);
    closeResult();
  }
}

// The summoning and the roulette are silent: only a hero with a sound of his own is heard, once.
TEST_F(ShopTest, AResultPlaysOnlyTheHerosOwnSound) {
  Audio& audio = game.client().stage().audio();
  Recruitment roulette{.type = 2, .chip_index = 6};
  for (int item = 5; item <= 10; ++item) roulette.chips_list.push_back({.item_id = item, .number = 2});
  const HeroRow& row = game.tables().BasicHeros[kZhaoYun];
  for (const auto& [sound, data, heard] : {std::tuple{std::string(), std::optional(roulette), 0},
                                           {std::string("martial"), std::optional(roulette), 1},
                                           {std::string(), std::optional<Recruitment>(), 0}}) {
    SCOPED_TRACE(sound);
    // Playing a clip serves as a probe, since the returned numbers count up. If the first probe
    // gets 7 and one sound is heard, the second gets 9, and 9 - 7 - 1 = 1.
    const int before = audio.playEffect("sounds/hire/martial.mp3").value_or(0);
    game.get<ccGetHero>().show({.icon = row.icon, .name = row.name, .grade = row.grade, .sound = sound}, data);
    game.until("btn_exit");
    const int after = audio.playEffect("sounds/hire/martial.mp3").value_or(0);
    EXPECT_EQ(after - before - 1, heard);
    closeResult();
  }
}

// The guide's next step starts a clip of its own on "get_hero_close": the result's sounds stop before it, not after.
TEST_F(ShopTest, ClosingTheResultStopsItsSoundsBeforeItSaysSo) {
  const auto& audio = dynamic_cast<const SilentAudio&>(game.client().stage().backend().audio());
  const HeroRow& row = game.tables().BasicHeros[kZhaoYun];
  game.get<ccGetHero>().show({.icon = row.icon, .name = row.name, .grade = row.grade, .sound = "martial"});
  std::optional<int> stoppedAtClose;
  const Scope scope;
  // Records the number of stops at the very moment of the notification. A figure above the earlier
  // one means the stop came first, and the same figure at the end means that none followed.
  game.client().stage().notifications().observe(scope, "get_hero_close",
                                                [&] { stoppedAtClose = audio.effectsStopped(); });
  const int before = audio.effectsStopped();
  closeResult();
  ASSERT_TRUE(stoppedAtClose.has_value());
  EXPECT_GT(*stoppedAtClose, before);
  EXPECT_EQ(audio.effectsStopped(), *stoppedAtClose);
}

TEST_F(ShopTest, TheFragmentsWonShowAsTheRouletteStopsAndAgainDrawsAtOnce) {
  openShop();
  int closed = 0;
  const Scope scope;
  game.client().stage().notifications().observe(scope, "get_hero_close", [&] { ++closed; });
  draw(2, {});
  game.until("btn_again");
  awaitPopup(game, "get_item");
  EXPECT_TRUE(game.isVisible("get_hero/pnl_hero"));
  game.tap("get_item/btn_close");

  // This reply is queued for the paid command and has no cells, so the next result shows its
  // fragments without a run.
  game.network().answer(kPaidDraw, {{"type", "2"}, {"inc_hero", "9001 44 1 0"}, {"inc_chip", "5 2"}});
  game.tap("btn_again");
  EXPECT_FALSE(game.isVisible("btn_again"));
  game.until("the next draw", [&] { return game.network().count(kPaidDraw) == 1; });
  game.until("btn_exit");
  game.wait(0.3);
  EXPECT_TRUE(game.isVisible("get_item")) << "the next result has no roulette";
  game.tap("get_item/btn_close");
  game.tap("btn_exit");
  game.until("the result closed", [&] { return !game.get<ccGetHero>().display(); });
  // The notification comes once for the two draws: drawing again is not a close, only the exit is.
  EXPECT_EQ(closed, 1);
}

TEST_F(ShopTest, AResultOfAKindTheShopHasNoOfferForIsTakenForTheKindAskedFor) {
  openShop();
  // The offers are numbered 1 to 3, so 0 and 9 lie on both sides of the range. The second draw
  // must send 2, the kind that was tapped.
  for (const Json& kind : {Json(0), Json(9)}) {
    SCOPED_TRACE(kind.toText());
    draw(2, {{"type", kind}});
    game.until("btn_again");
    awaitPopup(game, "get_item");
    game.tap("get_item/btn_close");
    // Counted before the tap because the loop runs twice and the requests add up.
    const int asked = game.network().count(kPaidDraw);
    game.network().answer(kPaidDraw, {{"type", "2"}, {"inc_hero", "9001 44 1 0"}});
    game.tap("btn_again");
    game.until("the next draw", [&] { return game.network().count(kPaidDraw) == asked + 1; });
    EXPECT_EQ(game.network().lastBody(kPaidDraw)["type"].toInt(), 2);
    closeResult();
  }
}

TEST_F(ShopTest, AnImpossibleCellMeansNoRouletteAndHidingStopsARunningOne) {
  openShop();
  int completed = 0;
  const Scope scope;
  game.client().stage().notifications().observe(scope, "shop_hire_completed", [&] { ++completed; });
  // Cells run from 1 to 6, so 0 and 7 are the nearest values outside. Such a result is shown
  // without a roulette but still reports its completion, which makes two.
  for (const int won : {0, 7}) {
    draw(2, {{"chip_index", won}});
    EXPECT_FALSE(game.isVisible("pnl_list"));
    closeResult();
  }
  EXPECT_EQ(completed, 2);

  draw(2, {});
  game.get<ccGetHero>().hide();
  // Longer than the longest run of 2.4 s, so a roulette that went on after hide would have shown
  // its rewards by now.
  game.wait(3);
  EXPECT_FALSE(game.isVisible("get_item"));
}

TEST_F(ShopTest, AnOwnedHeroComesAsFragmentsAndALackOfIngotsLeadsToTheTopUp) {
  openShop();
  // No hero is given, just 15 of his fragment item. The popup finds the hero by that item's id and
  // still shows his name.
  draw(2, {{"inc_hero", ""}, {"inc_item", fmt::format("{} 15", game.tables().BasicHeros[kZhaoYun].item_id)}});
  EXPECT_EQ(game.text("pnl_hero/lbl_name"), "赵云");
  EXPECT_EQ(game.text("get_hero/lbl_desc"), "已拥有此英雄，获得15个碎片");

  game.until("btn_again");
  closeRewards(game);
  // The refusal for lack of ingots comes after the again button has gone; accepting the message
  // must both close the result and open the top-up.
  game.network().refuse(kPaidDraw, 1007);
  game.tap("btn_again");
  EXPECT_EQ(game.network().lastBody(kPaidDraw)["type"].toInt(), 2);
  EXPECT_FALSE(game.isVisible("btn_again"));
  game.tap("messagebox/btn_ok");
  EXPECT_EQ(game.window(), "charge");
  EXPECT_FALSE(game.isVisible("get_hero"));
}

TEST_F(ShopTest, SeveralResultsComeAsAList) {
  openShop();
  // With two draws in one reply the hero and the item share a list of two names instead of the
  // popup for a single result.
  game.network().answer(kFreeDraw, {{"type", 2}, {"times", "2"}, {"inc_hero", "9001 44 1 0"}, {"inc_item", "5 3"}});
  game.tap("pnl_hire_2/btn_hire");
  game.wait(0.3);
  EXPECT_EQ(game.text("Label_1054_Copy0"), "获得物品");
  EXPECT_EQ(game.findAll("popup/lbl_name").size(), 2);
  EXPECT_FALSE(game.isVisible("get_hero"));
}

TEST_F(ShopTest, AHeroFromElsewhereHasOnlyTheExit) {
  // No recruitment is passed, so there is neither a roulette to run nor an offer to draw from
  // again.
  game.get<ccGetHero>().show(ShownHero::of(game.tables().BasicHeros[kZhaoYun]));
  game.until("btn_exit");
  EXPECT_EQ(game.find("btn_exit").position().x, 320);
  EXPECT_FALSE(game.isVisible("btn_again") || game.isVisible("pnl_list"));
}

TEST_F(ShopTest, PacksListTheEventsFirstAndVipPacksNeedTheirLevel) {
  game.player().role.vip = 11;
  openShop(ShopTab::kPacks);
  EXPECT_EQ(game.text("sv_items/lbl_name"), "庆功礼包");
  EXPECT_EQ(game.text("sv_items/lbl_name[4]"), "起兵礼包");
  game.tap("sv_items/img_item_bg");
  EXPECT_EQ(game.text("Label_1054_Copy0"), "预览物品");
  game.tap("popup/btn_close");
  game.tap("btn_buy");
  EXPECT_EQ(game.closeMessage(), "购买礼包成功！");
  EXPECT_EQ(game.findAll("img_buy").size(), 1);

  for (int swipe = 0; swipe < 5; ++swipe) game.drag({300, 150}, {300, 780});
  game.wait(2);
  const auto buttons = game.findAll("btn_buy");
  // Counted from the end, the buttons belong to levels 13, 12 and 11. At level 11 the one for 12
  // is disabled and the one for 11 can be bought.
  EXPECT_FALSE(buttons.rbegin()[1]->isEnabled());
  // The flags count from the left: the eleventh of the thirteen digits is set, for the pack of
  // level 11.
  game.network().answer("shop.buy_vip_gift", {{"vip_gift", "0000000000100"}});
  game.tap(*buttons.rbegin()[2]);
  game.closeMessage();
  EXPECT_EQ(game.network().lastBody("shop.buy_vip_gift")["id"].toInt(), 125);
  EXPECT_EQ(game.findAll("img_buy").size(), 1);
}

TEST_F(ShopTest, ThePurchasePopupKeepsItsFirstItemAndPricesInSilverWithoutAnIngotPrice) {
  constexpr int kBronzeChest = 101;
  std::string hooks;
  auto& popup = game.get<ccItemBuy>();
  popup.show(game.tables().BasicItems[kBronzeChest], 3, {[&] { hooks += "cancel "; }, [&] { hooks += "close"; }});
  // The popup is already open, so this call must not replace the chest or its hooks.
  popup.show(game.tables().BasicItems[kFosterPill]);
  game.wait(0.3);
  game.tap("btn_dec");
  // One tap takes the amount from 3 to 2, at 5000 silver each.
  EXPECT_EQ(game.text("lbl_payment"), "10000");
  EXPECT_TRUE(game.isVisible("item_buy/img_gold"));
  game.tap("btn_cancel");
  EXPECT_EQ(hooks, "cancel close");
  EXPECT_EQ(game.network().count("shop.buy"), 0);
}

TEST_F(ShopTest, AGiftCodeIsSentAsTypedUpToTwentyCharacters) {
  game.get<CdkeyWnd>().show();
  game.wait(0.3);
  // The field still has no code, so this tap sends nothing; the count below stays at 1.
  game.tap("btn_exchange");
  game.type("tf_key", "first");
  // A touch outside ends the input. Tapping the field again empties it, so the next code does not
  // follow the old text.
  game.touch({320, 100});
  game.tap("tf_key");
  EXPECT_EQ(game.text("tf_key"), "");
  // 23 characters are typed, and the last three are cut off.
  game.type("tf_key", "abcdefghij0123456789XYZ");
  game.tap("btn_exchange");
  EXPECT_EQ(game.network().count("cdk.getCDK"), 1);
  EXPECT_EQ(game.network().lastBody("cdk.getCDK")["cdk"].toText(), "abcdefghij0123456789");
  EXPECT_EQ(game.closeMessage(), "主公，兑换码无效，请核对后再试！");
}

}  // namespace
}  // namespace tripod
