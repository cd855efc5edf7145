#include <fmt/core.h>
#include <set>

#include "base/asset_loader.h"
#include "base/log.h"
#include "base/random.h"
#include "common/display/prize_wheel.h"
#include "common/pages/event_pages.h"
#include "data/fields.h"
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "engine/stage.h"
#include "features/events/cash_cow_page.h"
#include "features/events/hero_train_page.h"
#include "features/events/lottery_page.h"
#include "features/events/super_hero_page.h"
#include "features/shop/charge_month_pan.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "model/role_pay.h"
#include "proxy/pay_proxy.h"
#include "shell/params/hero_params.h"
#include "support/game.h"
#include "support/popups.h"
#include "support/tabs.h"

namespace tripod {
namespace {

class Games : public testing::Test {
 protected:
  Games() { game.enterGame(); }

  /// Opens the page of the hall or of the time-limited window.
  void openPage(Event event) {
    const EventHost host = hostOf(event);
    const auto listed = game.get<EventPages>().listed(host);
    const auto at = std::ranges::find(listed, event);
    ASSERT_NE(at, listed.end());
    game.open(host == EventHost::kHall ? "activity" : "activity_time_limit",
              PageParams{static_cast<int>(at - listed.begin())});
    game.until("ScrollView_botton/img_bg");
    game.wait(0.5);
  }

  Game game;
};

TEST(MoneyTree, TellsEachMultiplierAndPricesTheDaysShakes) {
  EXPECT_EQ(shakeText(2, " 银两+1000"), "财源滚滚，摇钱树奖励X2，获得 银两+1000");
  EXPECT_EQ(shakeText(5, "x"), "鸿福齐天，摇钱树奖励X5，获得x");
  EXPECT_EQ(shakeText(4, "x"), "出现了暴击，奖励X4，获得x");
  EXPECT_EQ(shakeText(1, "x"), "获得x");
  EXPECT_EQ(shakeLine({.bouns = 3, .dec_stone = 10, .gold = 900}), "消耗10元宝 招财进宝，摇钱树奖励X3，获得900银两");
  EXPECT_EQ(shakeLine({.bouns = 4, .dec_stone = 10, .gold = 900}), "消耗10元宝 出现了暴击，奖励X4，获得900银两");
  EXPECT_EQ(shakeLine({.bouns = 1, .dec_stone = 2, .gold = 300}), "消耗2元宝 获得300银两");

  const Table<Amount> prices{2, 5, 10};
  EXPECT_EQ(shakePrice(prices, 0, 1), 2);
  EXPECT_EQ(shakePrice(prices, 5, 1), 10);
  EXPECT_EQ(shakePrice(prices, 5, 10), 100);
  EXPECT_EQ(shakePrice(prices, 0, 3), 17);
}

TEST_F(Games, AShakeShowsItsResultAfterASecondAndNotOnceThePageIsLeft) {
  openPage(Event::kCashCow);
  game.player().role.cash_cow_times = game.player().config.cash_cow_by_vip.forVip(game.player().role.vip) - 9;
  game.open("activity", BackParams{});
  EXPECT_FALSE(game.canTap("btn_shake_10"));
  EXPECT_TRUE(game.canTap("btn_shake"));

  // A list of one shake goes to the message box, told by the multiplier of the reply, not of the shake.
  game.network().answer(
      "cash_cow.get",
      {{"bouns", "3"}, {"list", Json::list({{{"bouns", "5"}, {"dec_stone", 2}, {"gold", 5}}})}, {"inc_gold", 5}});
  game.tap("btn_shake");
  EXPECT_FALSE(game.isVisible("btn_shake"));
  game.wait(1.1);
  EXPECT_THAT(awaitMessage(game), testing::StartsWith("招财进宝，摇钱树奖励X3，获得"));

  game.tap("btn_shake");
  game.tap("tab_1");
  game.wait(1.5);
  EXPECT_FALSE(game.isVisible("messagebox"));
  openPage(Event::kCashCow);
  EXPECT_TRUE(game.canTap("btn_shake"));
  EXPECT_TRUE(game.isVisible("img_tree"));

  // A reply that comes once the page is hidden, or the hall left, brings the silver and the count in and tells
  // nothing, there or on the page once it is back; the page stays at rest.
  for (const char* away : {"tab_1", "vip"}) {
    SCOPED_TRACE(away);
    openPage(Event::kCashCow);
    const Amount gold = game.player().role.gold;
    game.network().hold("cash_cow.get");
    game.network().answer("cash_cow.get", {{"bouns", "2"}, {"inc_gold", 5}, {"cash_cow_times", 3}});
    game.tap("btn_shake");
    if (std::string_view(away) == "vip") {
      game.open("vip");
      game.until("vip");
    } else {
      game.tap(away);
    }
    game.network().release();
    game.wait(1.5);
    EXPECT_FALSE(game.isVisible("messagebox"));
    EXPECT_EQ(game.player().role.gold, gold + 5);
    EXPECT_EQ(game.player().role.cash_cow_times, 3);
    openPage(Event::kCashCow);
    game.wait(1.5);
    EXPECT_FALSE(game.isVisible("messagebox"));
  }
  openPage(Event::kCashCow);
  EXPECT_TRUE(game.canTap("btn_shake"));
  EXPECT_TRUE(game.isVisible("img_tree"));
}

TEST_F(Games, TheExploreLightGoesTwiceRoundAndAStrayCellShowsTheGainsAtOnce) {
  openPage(Event::kExplore);
  game.network().answer("activity.twisted_daily", {{"index", 16}, {"inc_gold", 100}});
  game.tap("btn_explore");
  EXPECT_FALSE(game.canTap("btn_explore"));
  game.wait(3.8);
  EXPECT_FALSE(game.isVisible("get_item"));
  game.wait(1);
  EXPECT_TRUE(game.isVisible("get_item"));
  EXPECT_TRUE(game.isVisible("pnl_item16/item_bg_selected"));
  EXPECT_EQ(game.findAll("item_bg_selected").size(), 1);
  game.tap("get_item/btn_close_1");

  for (const int stray : {0, 17}) {
    game.network().answer("activity.twisted_daily", {{"index", stray}, {"inc_gold", 100}});
    game.tap("btn_explore");
    EXPECT_TRUE(game.isVisible("get_item")) << stray;
    EXPECT_TRUE(game.canTap("btn_explore") || game.isVisible("get_item"));
    game.tap("get_item/btn_close_1");
  }

  // Leaving during a run stops it: no gains popup, and the button is back.
  game.network().answer("activity.twisted_daily", {{"index", 3}, {"inc_gold", 100}});
  game.tap("btn_explore");
  game.open("vip");
  game.wait(5);
  EXPECT_FALSE(game.isVisible("get_item"));
  openPage(Event::kExplore);
  EXPECT_TRUE(game.canTap("btn_explore"));
  EXPECT_TRUE(game.findAll("item_bg_selected").empty());

  // A reply that comes once the page is hidden, or the hall left, runs no light and shows nothing; the spin and its
  // gains are in.
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave);
    openPage(Event::kExplore);
    const Amount gold = game.player().role.gold;
    game.network().hold("activity.twisted_daily");
    game.network().answer("activity.twisted_daily", {{"index", 3}, {"twisted_daily", 1}, {"inc_gold", 100}});
    game.tap("btn_explore");
    if (leave) {
      game.open("vip");
      game.until("vip");
    } else {
      tapTab(game, "刮刮乐");
    }
    game.network().release();
    game.wait(5);
    EXPECT_FALSE(game.isVisible("get_item"));
    EXPECT_EQ(game.player().role.twisted_daily, 1);
    EXPECT_EQ(game.player().role.gold, gold + 100);
  }
  openPage(Event::kExplore);
  EXPECT_TRUE(game.canTap("btn_explore"));
  EXPECT_TRUE(game.findAll("item_bg_selected").empty());
}

// However many gains a drill names, its float stays on the screen, shade and all, in lines at its own size.
TEST_F(Games, ALongDrillFloatBreaksIntoLinesOnTheScreen) {
  openPage(Event::kDrill);
  game.network().answer("activity.jiaochang_go",
                        {{"bOk", 1}, {"add_exp", 1800}, {"inc_item", "151 1,152 1,153 1,107 1,109 1"}});
  game.tap("btn_drill");
  game.until("float_text");
  const Rect text = game.find("float_text").worldBox();
  const Rect shade = game.find("float_text").parent()->worldBox();
  EXPECT_GT(text.height, 40) << "in more than one line";
  EXPECT_GE(shade.x, 0);
  EXPECT_LE(shade.x + shade.width, 640);
}

TEST_F(Games, ADrillReplyWithoutExperienceGivesNone) {
  openPage(Event::kDrill);
  const auto troop = game.player().heros.getPlayer();
  const auto before = std::pair(troop->level(), troop->data.exp);
  game.network().answer("activity.jiaochang_go", {{"bOk", 1}});
  game.tap("btn_drill");
  EXPECT_EQ(std::pair(troop->level(), troop->data.exp), before);
  EXPECT_TRUE(game.isVisible("img_drilled"));
  EXPECT_FALSE(game.isVisible("btn_drill"));
}

TEST_F(Games, ScratchingTheCardSidewaysToTheEndLeavesTheHallOnIt) {
  openPage(Event::kGuaguale);
  game.tap("btn_gua");
  ASSERT_TRUE(game.isVisible("pnl_cover"));
  // Stroke after stroke across the card, the last one going on after the prize is out.
  for (double y = 150; y < 780 && game.isVisible("pnl_cover"); y += 60) {
    game.drag({10, y}, {630, y});
    game.wait(0.1);
  }
  EXPECT_FALSE(game.isVisible("pnl_cover"));
  game.wait(1);
  EXPECT_TRUE(game.isVisible("btn_gua")) << "the hall has turned to another page";
}

TEST(Wheels, EachSlotHasItsAngleAndAnUnknownOneStopsOnTheFirst) {
  const PrizeWheel page(kPageWheelAngles);
  const PrizeWheel month(kMonthWheelAngles);
  EXPECT_EQ(page.turnFor(6), 1440 + 330);
  EXPECT_EQ(page.turnFor(1), 1440 + 30);
  EXPECT_EQ(page.turnFor(7), 1440 + 30);
  EXPECT_EQ(page.turnFor(0), 1440 + 30);
  EXPECT_EQ(month.turnFor(1), 1440 + 330);
  EXPECT_EQ(month.turnFor(6), 1440 + 30);
}

TEST_F(Games, AWheelTurnsFromItsLayoutEachTimeAndShowsThePrizeAtTheStop) {
  openPage(Event::kMoonPan);
  for (const int id : {851, 846}) {
    game.network().answer("activity.pan", {{"id", id}, {"inc_gold", 100}});
    game.tap("btn_go");
    game.wait(5);
    EXPECT_FALSE(game.isVisible("get_item"));
    game.wait(1.2);
    EXPECT_DOUBLE_EQ(game.find("img_pan").rotation(), id == 851 ? 1770 : 1470);
    closeRewards(game);
  }
  game.network().answer("activity.pan", {{"inc_gold", 100}});
  game.tap("btn_go");
  game.wait(6.5);
  EXPECT_FALSE(game.isVisible("get_item")) << "a reply without a prize turns nothing";

  game.player().items.dec(fmt::format("{} {}", kMoonCake, game.player().items.getItemAmountById(kMoonCake) - 4));
  game.tap("btn_go");
  EXPECT_EQ(game.closeMessage(), "主公，所需月饼不足，快去战斗获得月饼吧！");
}

TEST_F(Games, ATurnThatArrivesAfterTheMonthWheelClosedLeavesTheNextOneWorking) {
  game.player().pay.info.month_start = game.player().now();
  game.player().pay.info.pan_times = 1;
  game.open("charge");
  game.get<ccChargeMonthPan>().show();
  game.wait(0.5);
  game.tap("charge_month_pan/btn_close");
  game.wait(0.5);
  game.client().signals().emit(MonthWheelTurned{3});
  game.get<ccChargeMonthPan>().show();
  game.wait(0.5);
  EXPECT_DOUBLE_EQ(game.find("charge_month_pan/img_pan").rotation(), 0);
  game.tap("charge_month_pan/btn_close");
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("charge_month_pan"));

  game.player().pay.info.month_start -= kSecondsPerDay;
  game.get<ccChargeMonthPan>().show();
  game.wait(1.1);
  EXPECT_EQ(game.text("charge_month_pan/lbl_time"), "已结束！");
  EXPECT_EQ(game.text("charge_month_pan/lbl_amount"), std::to_string(game.player().pay.info.pan_times));
}

TEST(Summons, TheScriptTeasesAndThenTellsThePlace) {
  constexpr Seconds kNow = 1'700'000'000;
  Log log;
  const Tables tables(AssetLoader(), log);
  Random random(7);
  EXPECT_EQ(summonLine(tables, random, kNow, 1, {}), "");
  EXPECT_EQ(summonLine(tables, random, kNow, 2, {}), "");
  EXPECT_EQ(summonLine(tables, random, kNow, 3, {}), "吕布已经出世，继续召唤便有机会得到他！");
  // The chance is drawn by the second: the same within one, from 11 to 40 over many.
  std::set<int> chances;
  for (Seconds second = kNow; second < kNow + 40; ++second) {
    const std::string line = summonLine(tables, random, second, 4, {});
    ASSERT_TRUE(line.starts_with("下一次召唤，吕布现身的几率已达") && line.ends_with("%！")) << line;
    const int chance = std::stoi(line.substr(std::string("下一次召唤，吕布现身的几率已达").size()));
    EXPECT_EQ(summonLine(tables, random, second, 4, {}), line);
    EXPECT_GE(chance, 11);
    EXPECT_LE(chance, 40);
    chances.insert(chance);
  }
  EXPECT_GT(chances.size(), 10);
  // The lord who is named is drawn by the second, as character creation draws one.
  const std::string rich = summonLine(tables, random, kNow, 8, {});
  Random first(kNow);
  Random second(kNow);
  EXPECT_THAT(rich, testing::AnyOf("土豪玩家" + tables.randomName(1, first) + "召唤出了赵云！",
                                   "土豪玩家" + tables.randomName(2, second) + "召唤出了赵云！"));
  EXPECT_EQ(summonLine(tables, random, kNow, 35, {.ladder = 4, .lose = 120}),
            "你的召唤次数已超过了120名玩家，前面有3名玩家。");
  EXPECT_EQ(summonLine(tables, random, kNow, 30, {.ladder = 1}),
            "召唤次数目前排名第1，活动结束前，如无人超过你，将获得999元宝奖励。");
}

TEST_F(Games, TheIncenseIsFullAtAHundredAndItsExperienceIsToldInPlaceOfTheGains) {
  openPage(Event::kXunXiang);
  for (const auto& [progress, shown, claimable] : {std::tuple(130, "100%", true), std::tuple(99, "99%", false)}) {
    game.player().role.xunxiang = progress;
    game.open("activity_time_limit", BackParams{});
    EXPECT_EQ(game.text("lbl_progress"), shown);
    EXPECT_EQ(game.canTap("btn_get"), claimable);
  }
  game.network().answer("xunxiang.go", {{"xunxiang", 50}, {"add_exp", 30}, {"inc_item", "176 1"}});
  game.tap("activity_xunxiang/btn_1");
  EXPECT_EQ(game.closeMessage(), "获得玩家经验30");
  EXPECT_FALSE(game.isVisible("get_item"));
  EXPECT_EQ(game.text("lbl_progress"), "50%");
}

TEST_F(Games, TheLotteryRollsTheDrawAndWantsSilverForOneUnit) {
  EXPECT_EQ(diceOf(7), std::pair(3, 4));
  EXPECT_EQ(diceOf(12), std::pair(6, 6));
  EXPECT_EQ(diceOf(2), std::pair(1, 1));

  Player& player = game.player();
  player.config.lottery_info = {.base_max = 10000, .max_per_vip = 5000, .unit = 1000};
  player.role.vip = 0;
  player.role.gold = 3500;
  EXPECT_EQ(mostStake(player), 3500);
  player.role.vip = 2;
  player.role.gold = 30000;
  EXPECT_EQ(mostStake(player), 20000);

  openPage(Event::kLottery);
  player.role.gold = 999;
  game.tap("cb_3");
  EXPECT_EQ(game.closeMessage(), "银两不足！");
  player.activity.data.lottery.now_number = 12;
  game.open("activity", BackParams{});
  EXPECT_FALSE(game.canTap("cb_1"));
}

// The stake popup is no step of the guide's: it posts nothing as it shows or as the stake goes to its most.
TEST_F(Games, TheLotteryStakeGoesToItsMostAndTellsTheGuideNothing) {
  game.player().config.lottery_info = {.base_max = 10000, .max_per_vip = 5000, .unit = 1000};
  game.player().role.vip = 2;
  game.player().role.gold = 30000;
  openPage(Event::kLottery);
  std::vector<std::string> heard;
  const Scope listening;
  for (const std::string moment : {"soldier_info", "soldier_info_max_click"}) {
    game.client().stage().notifications().observe(listening, moment, [&heard, moment] { heard.push_back(moment); });
  }
  game.tap("cb_3");
  game.tap("lottery_select/btn_max");
  EXPECT_EQ(game.text("lottery_select/lbl_amount"), "20000");
  EXPECT_TRUE(heard.empty());
}

TEST_F(Games, TrainingYieldsByTheFullHourUpToADay) {
  Player& player = game.player();
  const Amount hourly = game.tables().BasicExp[player.level()].training_exp;
  const auto yield = [&](Seconds trained) {
    return yieldOf(player, {.hero = 2, .start_stamp = player.now() - trained});
  };
  EXPECT_EQ(yield(59 * 60).exp, 0);
  EXPECT_EQ(yield(59 * 60).stone, 0);
  EXPECT_EQ(yield(30 * kSecondsPerHour).counted, kSecondsPerDay);
  EXPECT_EQ(yield(30 * kSecondsPerHour).exp, 24 * hourly);
  EXPECT_EQ(yield(-100).counted, 0);
}

TEST_F(Games, TrainingSlotsOpenByVipAndThePickersCloseKeepsThePage) {
  Player& player = game.player();
  player.config.hero_train_open_vip = Table<int>{0, 3, 6, 9};
  player.role.vip = 3;
  openPage(Event::kHeroTrain);
  EXPECT_EQ(game.findAll("btn_train").size(), 2);
  EXPECT_EQ(game.text("lbl_desc[3]"), "需要VIP6开启");
  EXPECT_EQ(game.text("lbl_desc[4]"), "需要VIP9开启");

  game.tap("btn_train");
  game.until("hero_select");
  game.tap("btn_close");
  game.until("btn_train");
  EXPECT_TRUE(game.isVisible("lbl_desc[4]")) << "the hall stays on the training page";

  // The entry names its slot: the only one here is slot 2's, listed first.
  const int hero = player.heros.data.back()->id();
  player.activity.data.train_info =
      readRecord<Table<TrainSlot>>(Json::list({{{"index", 2}, {"hero", hero}, {"start_stamp", player.now()}}}));
  game.wait(1);
  EXPECT_EQ(game.text("lbl_desc[1]"), "选择英雄开始修炼");
  EXPECT_EQ(game.text("lbl_desc[2]"), "");
  EXPECT_EQ(game.findAll("btn_get").size(), 1);

  player.heros.getPlayer()->data.level = 11;
  game.open("activity", BackParams{});
  EXPECT_TRUE(game.isVisible("pnl_lock"));
}

}  // namespace
}  // namespace tripod
