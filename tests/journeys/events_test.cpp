#include "journeys/journey.h"

namespace tripod {
namespace {

constexpr Seconds kHour = 3600;

void openHome(Game& game) {
  game.tap("bottom/btn_1");
  game.until("main");
}

void takeGains(Game& game) {
  game.until("get_item");
  game.tap("get_item/btn_close_1");
}

JOURNEY(AGiftInEachEventWindow, Lord::kVeteran) {
  game.enterGame();
  game.skipTime(2 * kHour);  // Noon: the buns are served.
  game.open("main");
  game.until("qiandao");
  game.tap("qiandao/btn_close");

  ASSERT_TRUE(game.isVisible("bottom/btn_4/img_tips"));
  game.tap("bottom/btn_4");
  game.until("tab_1/img_tips");
  game.tap("pnl_baozi");
  game.until("messagebox");
  EXPECT_EQ(game.closeMessage(), "成功抢到了包子吃，体力增加了20");
  game.wait(1);
  EXPECT_FALSE(game.isVisible("tab_1/img_tips"));
  EXPECT_FALSE(game.isVisible("bottom/btn_4/img_tips"));

  openHome(game);
  game.tap("qiandao/btn_close");
  ASSERT_TRUE(game.isVisible("btn_rewards/img_tips"));
  game.tap("btn_rewards");
  game.until("tab_1/img_tips");
  while (game.canTap("btn_get")) {
    game.tap("btn_get");
    takeGains(game);
  }
  game.wait(1);
  EXPECT_FALSE(game.isVisible("tab_1/img_tips"));
  EXPECT_TRUE(game.player().role.level_reward.text().starts_with("111111111100"));

  openHome(game);
  game.tap("qiandao/btn_close");
  EXPECT_FALSE(game.isVisible("btn_rewards/img_tips"));
  game.tap("btn_time_limit");
  game.until("tab_2");
  EXPECT_FALSE(game.isVisible("tab_2/img_tips"));
  game.skipTime(9 * kHour);
  game.until("tab_2/img_tips");
  game.tap("tab_2");
  game.tap("pnl_yuebin");
  game.until("messagebox");
  EXPECT_EQ(game.closeMessage(), "酒足饭饱后体力增加了：20，军令增加了：5");
  game.wait(1);
  EXPECT_FALSE(game.isVisible("tab_2/img_tips"));
}

}  // namespace
}  // namespace tripod
