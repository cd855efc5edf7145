/*
 * Collects gifts in the activity hall, the rewards and the time-limited events, and checks that a
 * dot shows while something is to be had and goes once it is taken. The clock is moved on to noon
 * for the buns, and ingots are spent before the last window is opened, as its gift depends on the
 * day's spending.
 */
#include "journeys/journey.h"
#include "model/calendar.h"
#include "model/role_reward.h"
#include "support/popups.h"

namespace tripod {
namespace {

constexpr Amount kFirstDailyGift = 100;
constexpr int kMostPurchases = 10;

void openHome(Game& game) {
  game.tap("bottom/btn_1");
  game.until("main");
}

/// Claims from the top of the list until the tab's dot has gone.
void claimAll(Game& game, const std::string& tab) {
  // The dot must be there before every claim, the last included, and may go only when nothing is
  // left.
  while (game.canTap("btn_get")) {
    EXPECT_TRUE(game.isVisible(tab + "/img_tips"));
    game.tap("btn_get");
    game.until("get_item");
    game.tap("get_item/btn_close_1");
  }
  game.wait(1);
  EXPECT_FALSE(game.isVisible(tab + "/img_tips"));
}

void spendIngots(Game& game) {
  game.tap("bottom/btn_6");
  game.until("pnl_tab");
  game.tap("btn_page1");
  // Goes by the spending counted so far and not by a price: at 30 a purchase, the fourth reaches
  // 120 and ends the loop.
  for (int purchases = 0; purchases < kMostPurchases && game.player().reward.xiaofei_daily < kFirstDailyGift;
       ++purchases) {
    game.tap("btn_buy");
    game.tap("popup/btn_ok");
    awaitMessage(game);
  }
}

JOURNEY(AGiftInEachEventWindow, Lord::kVeteran) {
  game.login();
  // The hall's games have something to do every day, so the hall has its dot from the login on.
  EXPECT_TRUE(game.isVisible("bottom/btn_4/img_tips"));
  game.tap("bottom/btn_4");
  game.until("tab_1/img_tips");
  EXPECT_FALSE(game.isVisible("tab_2/img_tips"));
  game.skipTime(2 * kSecondsPerHour);  // Noon: the buns are served.
  game.wait(1);
  ASSERT_TRUE(game.isVisible("tab_2/img_tips"));
  game.tap("tab_2");
  game.wait(0.5);
  game.tap("pnl_baozi");
  EXPECT_EQ(awaitMessage(game), "成功抢到了包子吃，体力增加了20");
  game.wait(1);
  EXPECT_FALSE(game.isVisible("tab_2/img_tips"));

  openHome(game);
  ASSERT_TRUE(game.isVisible("btn_rewards/img_tips"));
  game.tap("btn_rewards");
  game.until("tab_1/img_tips");
  claimAll(game, "tab_1");
  // One digit for each gift: the first ten are claimed, the next two are not.
  EXPECT_TRUE(game.player().role.level_reward.text().starts_with("111111111100"));

  openHome(game);
  EXPECT_FALSE(game.isVisible("btn_rewards/img_tips"));
  spendIngots(game);
  openHome(game);
  game.tap("btn_time_limit");
  game.until("tab_1");
  // Two drags to the left bring tab_11 into reach.
  game.drag({560, 870}, {160, 870});
  game.wait(1);
  game.drag({560, 870}, {160, 870});
  game.wait(1);
  game.until("tab_11/img_tips");
  game.tap("tab_11");
  game.wait(0.5);
  claimAll(game, "tab_11");
  EXPECT_TRUE(game.player().role.daily_consume_gift.isSet(1));
}

}  // namespace
}  // namespace tripod
