#include "model/calendar.h"
#include "model/config.h"
#include "model/role_activity.h"
#include "model/role_reward.h"
#include "proxy/activity_proxy.h"
#include "proxy/juntuan_proxy.h"
#include "proxy/reward_proxy.h"
#include "shell/loading.h"
#include "shell/window_factory.h"
#include "support/game.h"
#include "support/popups.h"
#include "support/tabs.h"

namespace tripod {
namespace {

// Tabs of the rewards window, and of the time-limited one.
constexpr int kLevelTab = 1, kRushTab = 2, kDay7Tab = 3, kJitianTab = 4, kRebateTab = 5, kSpendTab = 6;
constexpr int kFirstChargeTab = 1, kNightFoodTab = 3, kChargeTab = 6, kNewRealmTab = 7, kFuGuTab = 8;
constexpr int kConsumeTab = 10, kDailyTab = 11;

class Events : public testing::Test {
 protected:
  Events() { game.enterGame(); }

  void open(const std::string& window, WindowParams params = {}) {
    game.open(window, std::move(params));
    game.until("ScrollView_botton/img_bg");
  }

  /// 0 for none.
  int selectedTab() const {
    const auto backgrounds = game.findAll("ScrollView_botton/img_bg");
    const auto lit =
        std::ranges::find_if(backgrounds, [](const Widget* each) { return each->image().ends_with("_2.png"); });
    return lit == backgrounds.end() ? 0 : (*lit)->parent()->tag();
  }

  /// As if the player had bought and spent so many ingots today.
  void payAndSpend(Amount ingots) {
    game.realm().editCharacter([ingots](const realm::Character& me) {
      me.state("reward").set({{"xiaofei", ingots}, {"charge_stone", ingots}});
      me.today("reward").set("xiaofei_daily", ingots);
      me.role().set("pay_continue_days", 1);
    });
    game.relogin();
  }

  Game game;
};

TEST_F(Events, TheOpenerOrTheFirstDotChoosesThePage) {
  game.player().role.level_reward = FlagString("111111111111");
  game.player().reward.xiaofei = 200;
  open("rewards");
  EXPECT_EQ(selectedTab(), kSpendTab);
  game.open("rewards", BackParams{});
  EXPECT_EQ(selectedTab(), kSpendTab);

  game.open("rewards", PageParams{8});
  EXPECT_EQ(selectedTab(), 0);
  EXPECT_FALSE(game.isVisible("btn_get"));
  game.tap("tab_1");
  game.wait(0.5);
  game.drag({500, 700}, {100, 700});
  EXPECT_EQ(selectedTab(), kRushTab);

  game.player().reward.charge_stone = 60;
  open("activity_time_limit");
  EXPECT_TRUE(game.isVisible("tab_" + std::to_string(kChargeTab) + "/img_tips"));
  EXPECT_EQ(selectedTab(), 1) << "this window does not seek a dot";
}

TEST_F(Events, LeavingBeforeTheBuildCancelsItAndItsOverlay) {
  auto& windows = game.get<WindowFactory>();
  windows.replaceWindow("rewards");
  game.frames(1);
  ASSERT_TRUE(game.get<Loading>().display());
  windows.replaceWindow("activity");
  EXPECT_FALSE(game.get<Loading>().display());

  game.player().config.activity_show = FlagString("");
  game.player().config.activity_time_limit_show = FlagString("");
  game.wait(2);
  EXPECT_FALSE(game.isVisible("tab_1"));
  EXPECT_FALSE(game.get<Loading>().display());
}

TEST_F(Events, EveryListGrantsItsFirstGiftAndTheServerRemembers) {
  payAndSpend(1000);
  const struct {
    const char* window;
    int tab;
    const char* first;
    const char* amount;
  } lists[] = {
      {"rewards", kLevelTab, "廖化", ""},
      {"rewards", kDay7Tab, "登录第1天", ""},
      {"rewards", kJitianTab, "连续充值1天", "已连续充值1天"},
      {"rewards", kRebateTab, "10级返利", ""},
      {"rewards", kSpendTab, "累计消费200元宝", ""},
      {"activity_time_limit", kChargeTab, "累计充值60元宝", "已充值1000元宝"},
      {"activity_time_limit", kNewRealmTab, "新服充值60元宝", "已充值1000元宝"},
      {"activity_time_limit", kConsumeTab, "活动消费100元宝", "已消费1000元宝"},
      {"activity_time_limit", kDailyTab, "今日消费100元宝", "已消费1000元宝"},
  };
  for (const auto& list : lists) {
    open(list.window, PageParams{list.tab - 1});
    EXPECT_EQ(game.text("sv_items/lbl_name"), list.first);
    EXPECT_EQ(game.text("img_banner/lbl_amount"), list.amount);
    game.tap("btn_get");
    game.tap("get_item/btn_close_1");
    EXPECT_NE(game.text("sv_items/lbl_name"), list.first);
  }
  EXPECT_EQ(game.text("lbl_time"), "活动时间：2026-06-09至2026-07-09");

  game.relogin();
  for (const auto& list : lists) {
    open(list.window, PageParams{list.tab - 1});
    EXPECT_NE(game.text("sv_items/lbl_name"), list.first);
  }
}

TEST_F(Events, TheFirstChargeGiftIsRefusedUntilThereIsATopUp) {
  open("activity_time_limit", PageParams{kFirstChargeTab - 1});
  game.tap("btn_get");
  EXPECT_EQ(game.closeMessage(), "主公，条件尚未达成！");

  payAndSpend(60);
  open("activity_time_limit");
  game.tap("btn_get");
  EXPECT_EQ(game.text("Label_1054_Copy0"), "获得物品") << "five gains need the list";
  game.tap("btn_close_1");
  EXPECT_FALSE(game.isVisible("btn_get"));
}

TEST_F(Events, ALateReplyCountsAndIsShownButDrawsOnlyOnThePageInSight) {
  const auto claimThen = [this](const std::function<void()>& leave) {
    open("rewards", PageParams{kLevelTab - 1});
    game.network().hold("activity.getLevelReward");
    game.tap("btn_get");
    leave();
    game.network().release();
    game.until("get_item");
    game.tap("get_item/btn_close_1");
  };
  claimThen([this] { game.tap("tab_3"); });
  EXPECT_EQ(selectedTab(), kDay7Tab);
  claimThen([this] { open("activity"); });
  claimThen([this] {
    game.tap("tab_3");
    game.tap("tab_1");
  });
  EXPECT_EQ(game.text("lbl_level"), "14");
  EXPECT_TRUE(game.player().role.level_reward.text().starts_with("1110"));
}

TEST_F(Events, TheDailyTopUpPageOutlastsALateReplyAndWaitsForAPendingCall) {
  constexpr auto kSum = "activity.getDayPayAll";
  game.network().hold(kSum);
  game.network().answer(kSum, {{"pay_money", "30"}, {"fugu_get", "1"}});
  open("activity_time_limit", PageParams{kFuGuTab - 1});
  game.open("vip");
  game.network().release();
  game.wait(0.5);
  EXPECT_EQ(game.player().role.fugu_get, 1);
  EXPECT_FALSE(game.get<Loading>().display());

  open("activity_time_limit");
  game.network().hold("reward.get");
  game.network().answer(kSum, {{"pay_money", "6"}});
  game.tap("btn_get");
  game.open("activity_time_limit", PageParams{kFuGuTab - 1});
  game.network().release();
  game.wait(1);
  EXPECT_EQ(game.text("lbl_money"), "6");
}

TEST_F(Events, ALegionApplicationAnsweredOverTheTimeLimitedEventsAsksThePageAgain) {
  open("activity_time_limit", PageParams{kFuGuTab - 1});
  game.wait(0.5);
  game.network().answer("activity.getDayPayAll", {{"pay_money", "12"}});
  game.client().signals().emit(LegionApplied{});
  game.wait(0.5);
  EXPECT_EQ(game.text("lbl_money"), "12");
}

TEST_F(Events, TheRushCountsDownAndItsEndLeavesTheDotsOnTheirTabs) {
  game.player().role.pay_continue_days = 1;
  open("rewards", PageParams{kRushTab - 1});
  EXPECT_THAT(game.text("lbl_time"), testing::StartsWith("15"));
  game.skipTime(7 * kSecondsPerDay);
  game.wait(1);
  EXPECT_EQ(game.text("lbl_time"), "已过期");
  EXPECT_FALSE(game.canTap("btn_get"));
  EXPECT_FALSE(game.isVisible("tab_3/img_tips"));
  EXPECT_TRUE(game.isVisible("tab_4/img_tips"));
}

TEST_F(Events, TheRushGiftIsClaimedOnce) {
  open("rewards", PageParams{kRushTab - 1});
  game.tap("btn_get");
  game.tap("get_item/btn_close_1");
  game.wait(1);
  EXPECT_EQ(game.text("lbl_time"), "已经领取");

  game.get<ActivityProxy>().getRushLevel();
  EXPECT_EQ(awaitMessage(game), "主公，这份奖励已经领取过了！");
  game.relogin();
  open("rewards");
  EXPECT_EQ(game.text("tab_2/lbl_tab"), "七日登录");
}

TEST_F(Events, TheMoonCakeAndTheNightMealAreOneMeal) {
  game.skipTime(12 * kSecondsPerHour);
  open("activity");
  open("activity", PageParams{tabNamed(game, "吃月饼") - 1});
  game.network().answer("activity.moon_eat", {{"add_action_point", "5"}});
  game.tap("pnl_yuebin");
  EXPECT_FALSE(game.isVisible("messagebox")) << "a reply without the flag is ignored";

  game.tap("pnl_yuebin");
  EXPECT_EQ(game.closeMessage(), "中秋赏月吃月饼，体力增加了20");
  open("activity_time_limit", PageParams{kNightFoodTab - 1});
  EXPECT_EQ(game.text("lbl_1"), "已吃");
  EXPECT_FALSE(game.isVisible("pnl_yuebin"));
}

TEST_F(Events, TheNightMealGivesOrdersToo) {
  game.skipTime(11 * kSecondsPerHour);
  open("activity_time_limit", PageParams{kNightFoodTab - 1});
  EXPECT_EQ(game.text("lbl_hours"), "21:00 - 24:00");
  const int orders = game.player().role.order;
  game.tap("pnl_yuebin");
  EXPECT_EQ(game.closeMessage(), "酒足饭饱后体力增加了：20，军令增加了：5");
  EXPECT_EQ(game.player().role.order, orders + 5);
}

TEST_F(Events, AnEntryWithoutHoursIsOpenAndSaysSoAtEachShowing) {
  for (ActivityConfig& entry : game.player().config.system_activity_config) entry.startTime = "";
  for (int showing = 1; showing <= 2; ++showing) {
    open("activity_time_limit", PageParams{kNightFoodTab - 1});
    game.wait(0.5);
    EXPECT_EQ(game.closeMessage(), "错误的活动配置！") << showing;
    EXPECT_TRUE(game.isVisible("pnl_yuebin")) << "it counts as open";
    game.wait(0.5);
    while (game.isVisible("messagebox")) game.closeMessage();
  }
}

TEST_F(Events, RepliesChangeOnlyWhatTheyCarry) {
  open("activity");
  LotteryInfo& lottery = game.player().activity.data.lottery;
  lottery = {.open_number = 7, .old_number = 3};
  game.network().answer("activity.lottery_on", {{"buy_gold", "500"}, {"old_number", 9}});
  game.get<ActivityProxy>().lottery_on(2, 500);
  game.wait(0.5);
  EXPECT_EQ(game.closeMessage(), "投注成功！");
  EXPECT_EQ(std::tuple(lottery.buy_gold, lottery.open_number, lottery.old_number), std::tuple(500, 7, 3));

  game.network().answer("hero.train_end", {{"list", Json::list()}, {"hero_id", 9999}, {"add_exp", "120"}});
  game.get<ActivityProxy>().train_end(1, 1);
  game.wait(0.5);
  EXPECT_EQ(game.closeMessage(), "训练完成，获得经验120");

  open("rewards");
  game.network().answer("reward.get", {{"catalog", "1"}, {"status", "01"}, {"data", "77"}, {"inc_gold", 5}});
  game.get<RewardProxy>().get(2);
  game.until("get_item");
  const RewardRecord& record = game.player().reward.getRewardByCatalog(1);
  EXPECT_EQ(std::tuple(record.status.text(), record.data), std::tuple("01", 77));
  closeRewards(game);

  // A list page's own claim takes the flags and leaves the value that the login days and the home screen keep.
  game.player().reward.xiaofei = 1000;
  game.player().reward.getRewardByCatalog(5).data = 66;
  open("rewards", PageParams{kSpendTab - 1});
  game.network().answer("reward.get", {{"catalog", "5"}, {"status", "1"}, {"data", "88"}, {"inc_gold", 5}});
  game.tap("btn_get");
  game.until("get_item");
  const RewardRecord& spend = game.player().reward.getRewardByCatalog(5);
  EXPECT_EQ(std::tuple(spend.status.text(), spend.data), std::tuple("1", 66));
}

}  // namespace
}  // namespace tripod
