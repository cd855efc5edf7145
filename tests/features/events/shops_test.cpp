/*
 * Plays the shops, ranking pages and skill fragments as a player would: open a page by its tab,
 * tap, and compare the labels with the player's records. A shared fixture enters the game and
 * opens pages, and the fragment fixtures build on it with a prepared stock of pieces or a newcomer
 * character. Scripted replies appear where the ordinary answer would not give the case wanted,
 * such as an overdue refresh or an empty list. Amounts are mostly read before an action and
 * compared as differences after it.
 */
#include "data/item_rows.h"
#include "data/skill_rows.h"
#include "data/tables.h"
#include "model/activity_config.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/role_activity.h"
#include "model/role_items.h"
#include "model/skill_books.h"
#include "shell/window_factory.h"
#include "support/game.h"
#include "support/popups.h"
#include "support/tabs.h"

namespace tripod {
namespace {

// Tabs of the time-limited window.
constexpr int kBlackShopTab = 4, kQunyinTab = 5, kStoneShopTab = 9, kLevelSummaryTab = 12, kPowerSummaryTab = 13;

class ShopsAndRankings : public testing::Test {
 protected:
  // The veteran is the default; a derived fixture passes another lord, which must be chosen before
  // the game is entered.
  explicit ShopsAndRankings(Lord lord = Lord::kVeteran) : game(lord) { game.enterGame(); }

  // Takes the tab counted from one and passes the page counted from zero, so kBlackShopTab, 4,
  // opens page 3.
  void open(const std::string& window, int tab) {
    game.open(window, PageParams{tab - 1});
    game.until("ScrollView_botton/img_bg");
    game.wait(0.5);
  }
  /// The hall's tab with that title, which moves as the hall gains pages.
  int hallTab(std::string_view title) {
    // The titles can only be read with the hall open, so the hall is opened here and then once
    // more by the caller on the tab found.
    game.open("activity");
    game.until("ScrollView_botton/img_bg");
    const int tab = tabNamed(game, title);
    // ADD_FAILURE records the failure without ending the test, and the caller still receives 0.
    if (tab == 0) ADD_FAILURE() << title << " is not listed";
    return tab;
  }
  void openFragments() { open("activity", hallTab("招式残页")); }
  bool isEnabled(std::string_view path) const { return game.find(path).isEnabled(); }

  Game game;
};

TEST_F(ShopsAndRankings, AShopWhoseEntryHasNoHoursSaysSo) {
  for (const auto& [id, tab] : {std::pair{"activity_black_shop", kBlackShopTab},
                                {"activity_qunyin", kQunyinTab},
                                {"activity_stone_shop", kStoneShopTab}}) {
    auto& entries = game.player().config.system_activity_config;
    // A reference into the live config, so the changes below are what the page reads.
    ActivityConfig& entry = *std::ranges::find(entries, id, &ActivityConfig::id);
    entry.endTime = "";
    open("activity_time_limit", tab);
    EXPECT_EQ(game.closeMessage(), "错误的活动配置！") << id;
    // Restored before the wait, and leftover messages are then closed, so the next shop starts
    // with no old message box that could pass for its own.
    entry.endTime = "23:59:59";
    game.wait(1);
    while (game.isVisible("messagebox")) game.closeMessage();
  }
}

TEST_F(ShopsAndRankings, TheBlackMarketSellsWednesdaysStockOnceEachAndNothingOnThursday) {
  open("activity_time_limit", kBlackShopTab);
  EXPECT_TRUE(game.isVisible("pnl_item6"));
  EXPECT_EQ(game.text("pnl_item4/lbl_stone"), "1500");
  EXPECT_EQ(game.text("pnl_item4/lbl_amount"), "x1");
  game.tap("pnl_item2/btn_ok");
  closeRewards(game);
  // The button is checked only after the rewards are closed and some time has passed; the
  // neighbouring offer must stay on sale.
  game.wait(1.5);
  EXPECT_FALSE(isEnabled("pnl_item2/btn_ok"));
  EXPECT_TRUE(isEnabled("pnl_item1/btn_ok"));

  game.tap("pnl_item4/ImageView_1531");
  awaitPopup(game, "item_info");
  EXPECT_FALSE(game.isVisible("item_info/btn_use")) << "a preview has no use button";
  game.tap("item_info/btn_close");

  // Moves the clock from Wednesday to Thursday. The page is opened again afterwards so that it is
  // built for the new day.
  game.skipTime(kSecondsPerDay);
  open("activity_time_limit", kBlackShopTab);
  EXPECT_FALSE(game.isVisible("pnl_item1"));
}

TEST_F(ShopsAndRankings, TheHeroOfferShopRefreshesWithATokenAndDisablesABoughtOffer) {
  open("activity_time_limit", kQunyinTab);
  EXPECT_EQ(game.text("pnl_item1/lbl_amount"), "英雄 x1");
  EXPECT_TRUE(game.text("pnl_item6/lbl_amount").starts_with("碎片 x"));
  EXPECT_EQ(game.text("img_banner/lbl_stone"), "20");
  EXPECT_TRUE(game.text("lbl_remain_time").starts_with("剩余刷新时间："));
  // Taken before the refresh, which must cost exactly one token.
  const Amount tokens = game.player().items.getItemAmountById(kHeroOfferCurrency);
  EXPECT_EQ(game.text("img_banner/lbl_amount"), std::to_string(tokens));

  game.tap("btn_refresh");
  game.wait(0.5);
  EXPECT_EQ(game.text("img_banner/lbl_amount"), std::to_string(tokens - 1));
  game.tap("pnl_item3/btn_ok");
  closeRewards(game);
  EXPECT_FALSE(isEnabled("pnl_item3/btn_ok"));
  EXPECT_TRUE(isEnabled("pnl_item4/btn_ok"));
}

// Each reply's own tick asks again for a refresh that is overdue, without waiting for the next second.
TEST_F(ShopsAndRankings, AnOverdueRefreshAsksAgainAtOnceAndNoOffersAskNothingMore) {
  constexpr auto kInfo = "qunyin_shop.get_info";
  // The refresh_stamp lies five seconds before the game's start time, so it has already passed
  // when the reply arrives.
  const Json overdue{{"list", Json::list({Json{{"id", 1},
                                               {"type", 1},
                                               {"item_id", 46},
                                               {"number", 1},
                                               {"sell", 300},
                                               {"refresh_stamp", Game::kStartTime - 5}}})}};
  // Opening the page asks once and each of these three replies asks again, which makes the 4
  // requests expected below. The fourth gets the ordinary answer, whose refresh is not overdue,
  // and the asking ends.
  for (int reply = 0; reply < 3; ++reply) game.network().answer(kInfo, overdue);
  open("activity_time_limit", kQunyinTab);
  EXPECT_EQ(game.network().count(kInfo), 4);
  EXPECT_TRUE(game.text("lbl_remain_time").starts_with("剩余刷新时间："));
  game.wait(3);
  EXPECT_EQ(game.network().count(kInfo), 4);

  game.network().answer(kInfo, {{"list", Json::list()}});
  // Leaves the shop first, so that coming back is a fresh opening. That opening is the single
  // request allowed in asked + 1; with no offers the three seconds of waiting must add none.
  open("activity_time_limit", 1);
  const int asked = game.network().count(kInfo);
  open("activity_time_limit", kQunyinTab);
  game.wait(3);
  EXPECT_EQ(game.network().count(kInfo), asked + 1);
  EXPECT_EQ(game.text("lbl_remain_time"), "");
  EXPECT_FALSE(game.isVisible("pnl_item1"));
}

TEST_F(ShopsAndRankings, EventStonesAreExchangedForARow) {
  open("activity_time_limit", kStoneShopTab);
  const Amount stones = game.player().items.getItemAmountById(kEventStone);
  EXPECT_EQ(game.text("lbl_coin"), std::to_string(stones));
  EXPECT_EQ(game.text("lbl_status"), "活动期间每充值1元赠送1仙石");
  game.tap("btn_get");
  closeRewards(game);
  // One exchange of the first row costs 5 stones.
  EXPECT_EQ(game.text("lbl_coin"), std::to_string(stones - 5));
}

TEST_F(ShopsAndRankings, ASummaryShowsTheTiersThePlaceAndTheLastDayAndLeadsToItsList) {
  open("activity_time_limit", kLevelSummaryTab);
  EXPECT_EQ(game.text("lbl_ladder"), std::to_string(game.player().activity.my_level_ladder));
  EXPECT_EQ(game.text("lbl_time"), "7月9日");
  // Five tiers with 5, 5, 4, 4 and 4 rewards give 22 frames. The U makes the sum unsigned, like
  // size().
  EXPECT_EQ(game.findAll("pnl_grid/img_frame").size(), 5U + 5 + 4 + 4 + 4);
  game.tap("pnl_reward_1_1/img_frame");
  // Nothing is expected to open, so there is no popup to wait for and a fixed pause stands in.
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("item_info")) << "silver";
  game.tap("pnl_reward_1_4/img_frame");
  awaitPopup(game, "item_info");
  game.tap("item_info/btn_close");
  game.tap("btn_ladder");
  game.wait(1);
  EXPECT_EQ(game.window(), "activity");

  open("activity_time_limit", kPowerSummaryTab);
  EXPECT_EQ(game.text("lbl_ladder"), std::to_string(game.player().activity.my_power_ladder));
}

TEST_F(ShopsAndRankings, AListRanksThePlayersAndSaysThePlayersPlace) {
  open("activity", hallTab("战力排行"));
  const auto& ranking = game.player().activity.power_ladder;
  // Must stop the test, since front() on an empty ranking is undefined.
  ASSERT_FALSE(ranking.empty());
  EXPECT_EQ(game.text("pnl_standing/lbl_ladder"),
            "当前排名：" + std::to_string(game.player().activity.my_power_ladder));
  // The path names no row, so it is the first one found, which has to be the top of the ranking.
  EXPECT_EQ(game.text("sv_items/lbl_name"), ranking.front().char_name);
  EXPECT_EQ(game.text("sv_items/lbl_ladder"), "1位");

  // The reply has no entries and no place for the player, and the page must then say 0.
  game.network().answer("activity.getLevelLadder", {{"list", Json::list()}});
  open("activity", hallTab("等级排行"));
  EXPECT_EQ(game.text("pnl_standing/lbl_ladder"), "当前排名：0");
}

class Fragments : public ShopsAndRankings {
 protected:
  /// The first book on the page.
  const SkillBook& firstBook() {
    // Refilled on each call, because the books depend on what the player holds now. The reference
    // returned points into books_ and the next call invalidates it, so the tests keep a copy.
    books_ = skillBooks(game.player());
    return books_.front();
  }
  // Edits the character on the server's side and logs in again, which brings the new pieces to the
  // client. Pieces already held are left alone, so none is doubled.
  void holdEachPieceOnce(const SkillBook& book) {
    game.realm().editCharacter([&](const realm::Character& me) {
      for (const int fragment : book.info->group) {
        if (me.itemAmount(fragment) == 0) me.add(ObjectType::kItem, fragment, 1);
      }
    });
    game.relogin();
  }

  std::vector<SkillBook> books_;
};

TEST_F(Fragments, ThePopupValuesTheFragmentsAndTheSaleShowsTheServersSilver) {
  openFragments();
  const SkillBook book = firstBook();
  EXPECT_EQ(game.text("sv_items/lbl_amount"), "1/" + std::to_string(book.info->group.size()));
  game.tap("sv_items/lbl_name");
  awaitPopup(game, "piece_info");
  const Amount value = saleValue(game.tables(), game.player().items, *book.info);
  EXPECT_EQ(game.text("piece_info/lbl_price"), std::to_string(value));
  // The fourth slot depends on the book: hidden for a group of 3, shown for 4 or more.
  EXPECT_EQ(game.isVisible("piece_info/pnl_slot4"), book.info->group.size() >= 4);

  // Deliberately a fixed sum of the server's: the question before the sale shows the client's own
  // value, the message after it must show 777.
  game.network().answer("piece.sell", {{"inc_gold", 777}});
  game.tap("piece_info/btn_sell");
  awaitPopup(game, "messagebox");
  EXPECT_EQ(game.text("messagebox/lbl_msg"),
            "出售该技能所有碎片将获得" + std::to_string(value) + "银两，是否全部出售？");
  game.tap("messagebox/btn_ok");
  EXPECT_EQ(awaitMessage(game), "出售成功，获得银两777");
}

TEST_F(Fragments, ACompleteBookComposesAtOnce) {
  // Has to precede opening the page, as it logs in again. The book is then fetched anew to see the
  // pieces just added.
  holdEachPieceOnce(firstBook());
  openFragments();
  const SkillBook book = firstBook();
  ASSERT_TRUE(book.isComplete());
  EXPECT_EQ(game.text("sv_items/lbl_amount"), fmt::format("{0}/{0}", book.info->group.size()));
  // The same button leads to piece_rob while pieces are missing; with a complete book it composes.
  game.tap("sv_items/btn_rob");
  closeRewards(game);
  // Composing uses up pieces, so the count can no longer be full, for example no longer 4/4.
  EXPECT_NE(game.text("sv_items/lbl_amount"), fmt::format("{0}/{0}", book.info->group.size()));
}

TEST_F(Fragments, ARobNeedsProvisionsAndOnlyAFightOpensTheBattle) {
  openFragments();
  game.tap("sv_items/btn_rob");
  game.until("piece_rob");
  const std::string provisions = game.text("lbl_junliang");
  game.tap("btn_refresh");
  game.wait(0.5);
  EXPECT_EQ(game.text("lbl_junliang"), provisions);

  // A reply without a fight in it: the player must stay on the rob page.
  game.network().answer("piece.rob", {{"add_exp", 0}});
  game.tap("sv_items/btn_rob");
  game.wait(1);
  EXPECT_EQ(game.window(), "piece_rob");

  game.player().role.hay = 0;
  // Set to the present along with the empty hay, so no time has passed since the stamp.
  game.player().role.hay_stamp = game.player().now();
  const int robs = game.network().count("piece.rob");
  game.tap("sv_items/btn_rob");
  awaitPopup(game, "recover_ap");
  // The shortage is caught before anything is sent, so the request count stands still and only the
  // recovery popup appears.
  EXPECT_EQ(game.network().count("piece.rob"), robs);
  game.tap("recover_ap/btn_close");

  game.tap("btn_close");
  game.wait(1);
  EXPECT_EQ(game.window(), "activity");
}

// Same pages, but with a character too low in level for the fragments.
class NewcomerFragments : public ShopsAndRankings {
 protected:
  NewcomerFragments() : ShopsAndRankings(Lord::kNewcomer) {}
};

TEST_F(NewcomerFragments, BelowTheLevelTheLockCoversThePage) {
  openFragments();
  EXPECT_TRUE(game.isVisible("pnl_lock"));
  // The lock has to block the button as well as be visible.
  EXPECT_FALSE(game.canTap("btn_rob"));
}

}  // namespace
}  // namespace tripod
