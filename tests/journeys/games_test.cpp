/*
 * Plays the hall's daily games, the time-limited events, the payment pages and hero training as a
 * veteran lord, by touches alone. A journey logs in, opens the hall or the time-limited page,
 * picks a game by its tab and compares the labels with the player model. Popups cover the page, so
 * the helpers close each one before the next tap. Steps that need another day or hour move the
 * clock first, and a change of day is followed by a new login.
 */
#include <fmt/core.h>

#include "data/hero_rows.h"
#include "data/tables.h"
#include "journeys/journey.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "model/role_heros.h"
#include "model/role_pay.h"
#include "support/popups.h"
#include "support/tabs.h"

namespace tripod {
namespace {

void openHall(Game& game) {
  game.tap("bottom/btn_4");
  game.until("tab_1");
}

// Leaves the home screen free of popups, so that callers can tap its buttons at once. The
// one-second wait gives the popups time to open, as the checks after it look only once and do not
// wait.
void openHome(Game& game) {
  game.tap("bottom/btn_1");
  game.until("main");
  game.wait(1);
  // The day's first visit.
  if (game.isVisible("notice_wnd")) game.tap("notice_wnd/btn_close");
  // The sign-in comes after the notice has been closed. Its rewards must be closed too, or they
  // would cover the buttons.
  if (game.isVisible("qiandao")) {
    game.tap("btn_qiandao");
    closeRewards(game);
  }
}

void openTimeLimited(Game& game) {
  openHome(game);
  game.tap("btn_time_limit");
  game.until("tab_1");
}

void closeGains(Game& game) {
  game.until("the gains", [&game] { return showsGains(game); });
  game.wait(0.3);
  // Gains come in one of two windows, and each has its own close button.
  game.tap(game.isVisible("get_item") ? "get_item/btn_close_1" : "items_list/btn_close_1");
}

/// Up and down, so that the pages do not turn.
void rubTheCard(Game& game) {
  // Strokes run at x = 10, 40, 70 and so on up to 610, which makes 21 at most. The loop stops as
  // soon as the prize window opens, so no stroke lands on that.
  for (int x = 10; x <= 630 && !game.isVisible("get_item"); x += 30) game.drag({double(x), 760}, {double(x), 140});
}

JOURNEY(TheHallsGamesByTouches, Lord::kVeteran) {
  game.login();
  openHall(game);

  tapTab(game, "校场演习");
  game.tap("btn_drill");
  game.wait(1);
  EXPECT_TRUE(game.isVisible("img_drilled"));

  tapTab(game, "摇钱树");
  game.tap("btn_shake");
  EXPECT_THAT(awaitMessage(game), testing::HasSubstr("获得 银两"));
  game.tap("btn_shake_10");
  awaitPopup(game, "activity_cash_cow_result");
  EXPECT_THAT(game.text("lbl_result"), testing::StartsWith("消耗"));
  game.tap("activity_cash_cow_result/btn_close_1");

  tapTab(game, "探宝");
  // The free tries must be used up first: the next one is then paid, and the ingots can be
  // compared with the configured price.
  while (game.isVisible("lbl_free")) {
    game.tap("btn_explore");
    closeGains(game);
  }
  const Amount ingots = game.player().role.stone;
  game.tap("btn_explore");
  closeGains(game);
  EXPECT_EQ(game.player().role.stone, ingots - game.player().config.twisted_daily_req_stone);

  tapTab(game, "刮刮乐");
  game.tap("btn_gua");
  game.wait(0.5);
  // The button is hidden while a card lies open and can be tapped again once the prize has been
  // taken.
  EXPECT_FALSE(game.isVisible("btn_gua"));
  rubTheCard(game);
  closeGains(game);
  EXPECT_TRUE(game.canTap("btn_gua"));

  tapTab(game, "骰宝");
  game.tap("cb_6");
  awaitPopup(game, "lottery_select");
  // The picker is saved as it opened, without choosing a number, and the bet is then 7. A placed
  // bet also locks the choices, so cb_1 can no longer be tapped.
  game.tap("btn_save");
  EXPECT_EQ(awaitMessage(game), "投注成功！");
  EXPECT_EQ(game.text("lbl_buy_number"), "7");
  EXPECT_FALSE(game.canTap("cb_1"));

  // With midnightOf as the start of a day, a test at 10:00 looks at 11:00 tomorrow, takes that
  // day's midnight and lands one minute after it, 14 hours and a minute later. The added hour
  // means that from 23:00 on the second midnight is used, so the skip is never a matter of
  // minutes.
  game.skipTime(midnightOf(game.player().now() + kSecondsPerDay + kSecondsPerHour) - game.player().now() + 60);
  game.relogin();
  openHall(game);
  tapTab(game, "骰宝");
  // The bet of 7 has moved to the label of the past draw, and the new day starts with no bet and
  // open choices.
  EXPECT_EQ(game.text("lbl_number_2"), "7");
  EXPECT_EQ(game.text("lbl_buy_number"), "0");
  EXPECT_EQ(game.text("lbl_number_1"), std::to_string(game.player().activity.data.lottery.open_number));
  EXPECT_TRUE(game.canTap("cb_1"));
}

JOURNEY(WheelsSummonsAndIncense, Lord::kVeteran) {
  game.login();
  openHall(game);
  tapTab(game, "月饼转盘");
  const std::string cakes = game.text("lbl_amount");
  game.tap("btn_go");
  game.wait(6.5);
  closeGains(game);
  // One spin costs five cakes: 20 before it must read 15 after it.
  EXPECT_EQ(game.text("lbl_amount"), std::to_string(std::stoi(cakes) - 5));

  tapTab(game, "名将召唤");
  // Each summon is checked against its own line, so the order of the list matters. The text has to
  // be read before the window closes.
  for (const char* line : {"", "", "吕布已经出世，继续召唤便有机会得到他！"}) {
    game.tap("btn_call");
    awaitPopup(game, "get_item");
    EXPECT_EQ(game.text("get_item/lbl_desc"), line);
    game.tap("get_item/btn_close_1");
  }
  EXPECT_EQ(game.text("lbl_amount"), "已召唤了：3次");

  openTimeLimited(game);
  tapTab(game, "熏香");
  // The number of burns is not fixed, so the loop goes on until the reward can be taken. Taking it
  // sets the progress back to nothing.
  while (!game.canTap("btn_get")) {
    game.tap("activity_xunxiang/btn_3");
    closeGains(game);
  }
  EXPECT_EQ(game.text("lbl_progress"), "100%");
  game.tap("btn_get");
  closeGains(game);
  EXPECT_EQ(game.text("lbl_progress"), "0%");

  // The event wheel has the weeks without moon cakes.
  game.skipTime(7 * kSecondsPerDay);
  game.relogin();
  openTimeLimited(game);
  tapTab(game, "玉玺转盘");
  game.tap("item_2");
  awaitPopup(game, "item_info");
  EXPECT_EQ(game.text("item_info/lbl_name"), "功勋令");
  game.tap("item_info/btn_close_1");
  game.wait(0.5);
  game.tap("btn_go");
  game.wait(6.5);
  closeGains(game);

  openHome(game);
  game.tap("btn_charge");
  game.until("ScrollView_list/btn_charge");
  game.tap("ScrollView_list/btn_charge");
  awaitPopup(game, "payment_dialog");
  // The same payment dialog serves both purchases. Waiting for the message ends the first before
  // the second begins.
  game.tap("btn_pay");
  awaitMessage(game);
  game.tap("btn_pan");
  awaitPopup(game, "charge_month_pan");
  game.tap("btn_buy_1");
  awaitPopup(game, "payment_dialog");
  game.tap("btn_pay");
  awaitMessage(game);
  // The purchase gives one spin, which the wheel uses up; the spin must also raise the monthly
  // value read just before it.
  EXPECT_EQ(game.text("charge_month_pan/lbl_amount"), "1");
  const Amount daily = game.player().pay.info.month_value;
  game.tap("charge_month_pan/btn_go");
  game.wait(6.5);
  EXPECT_EQ(game.text("charge_month_pan/lbl_amount"), "0");
  EXPECT_GT(game.player().pay.info.month_value, daily);
  EXPECT_EQ(game.text("charge_month_pan/lbl_stone"), std::to_string(game.player().pay.info.month_value));
  game.tap("charge_month_pan/btn_close");
}

JOURNEY(TrainingAHero, Lord::kVeteran) {
  game.login();
  openHall(game);
  tapTab(game, "英雄训练");
  game.tap("btn_train");
  game.until("hero_select");
  game.tap("cb_selected");
  game.tap("btn_ok");
  game.until("lbl_time");
  // The slot names its hero only once training has begun, which the wait for the time label
  // ensures.
  const int heroId = game.player().activity.data.train_info[1].hero;
  const auto hero = game.player().heros.getHeroById(heroId);
  ASSERT_NE(hero, nullptr);
  // Pairs compare the level first, so going from level 30 with 900 experience to level 31 with 10
  // still counts as growth.
  const auto before = std::pair(hero->level(), hero->data.exp);

  game.skipTime(kSecondsPerHour + 5);
  game.wait(1);
  // The rate comes from the row of the lord's level, not the hero's. The five seconds beyond the
  // hour make sure that a full hour has passed.
  const Amount hourly = game.tables().BasicExp[game.player().level()].training_exp;
  EXPECT_EQ(game.text("lbl_exp"), std::to_string(hourly));
  game.tap("btn_get");
  awaitPopup(game, "train_result");
  game.tap("btn_normal_get");
  EXPECT_EQ(awaitMessage(game), fmt::format("训练完成，获得经验{}", hourly));
  // The pointer was taken before the training, so this also needs the model to update the hero in
  // place.
  EXPECT_GT(std::pair(hero->level(), hero->data.exp), before);
  EXPECT_TRUE(game.canTap("btn_train"));
}

}  // namespace
}  // namespace tripod
