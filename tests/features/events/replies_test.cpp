/*
 * Sends event and shop requests through the proxies or by taps, gives many of them hand-written
 * replies, and checks which popups, messages and player records result. The recurring trick is to
 * hold a command on the fake network, ask, move the player to another tab or window, and only then
 * release the reply. That separates what a reply shows from where the player stands when it
 * arrives. The table-driven tests keep request, reply and check together in one row, while the
 * wheel and scratch card tests play through the page itself and depend on game time passing.
 */
#include <fmt/core.h>

#include <functional>

#include "common/pages/event_pages.h"
#include "data/item_rows.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "model/role_items.h"
#include "proxy/activity_proxy.h"
#include "proxy/event_shop_proxy.h"
#include "proxy/piece_proxy.h"
#include "proxy/reward_proxy.h"
#include "proxy/shop_proxy.h"
#include "proxy/xunxiang_proxy.h"
#include "shell/window_params.h"
#include "support/game.h"
#include "support/popups.h"
#include "support/tabs.h"

namespace tripod {
namespace {

using Step = std::function<void(Game&)>;

/// A request of the events or the shop, a reply written by hand, and what the player must see of it.
struct Case {
  // Used both to hold and to script the reply, so it has to name the very request that ask sends.
  // It also labels the row in a failure.
  const char* command;
  Json reply;
  Step ask;
  // Runs after the reply is released, with the vip window already open.
  Step seen;
};

// The text is captured by value because the step runs long after the argument, often a temporary
// string, is gone.
Step message(const std::string& text) {
  return [text](Game& game) { EXPECT_EQ(awaitMessage(game), text); };
}

// Only the pointer is captured, so the name must outlive the step, as a string literal does.
Step gains(const char* popup = "get_item") {
  return [popup](Game& game) { awaitPopup(game, popup); };
}

// In the test below vip is the current window when this runs, so the check fails if the reply
// opens nothing.
Step window(const char* name) {
  return [name](Game& game) {
    game.wait(0.5);
    EXPECT_EQ(game.window(), name);
  };
}

/// Every one of the gains, in whichever of the two popups shows their number.
Step allGains() {
  return [](Game& game) {
    game.until("gains", [&] { return game.isVisible("get_item") || game.isVisible("items_list"); });
  };
}

// Looks once without waiting, so a caller first lets half a second pass for a late popup. Just
// these three popups count: a float text or a level_up popup would go unnoticed here.
bool showsNothing(const Game& game) {
  return !game.isVisible("get_item") && !game.isVisible("items_list") && !game.isVisible("messagebox");
}

// The asker has gone by the time the reply comes: what the reply shows still shows, over the screen of the moment.
TEST(Replies, WhatAReplyShowsComesWhereverThePlayerHasGone) {
  // Five gains in one reply. The rows that use it expect items_list or either popup, whereas a
  // plain inc_gold of 100 is mostly awaited in get_item.
  const Json fiveItems{{"inc_item", "151 1,152 1,153 1,107 1,109 1"}};
  // The two xunxiang.go rows differ in their fields: with add_exp the reply must give a message,
  // with up_level it must raise the level_up popup beside the gains.
  const std::vector<Case> cases{
      {"activity.baozi",
       {{"action_point", 60}, {"ap_get_stamp", 1}, {"add_action_point", 20}},
       [](Game& game) { game.get<ActivityProxy>().baozi(); },
       message("成功抢到了包子吃，体力增加了20")},
      {"activity.moon_eat",
       {{"moon_eat", 1}, {"add_action_point", 20}},
       [](Game& game) { game.get<ActivityProxy>().moon_eat(); },
       message("中秋赏月吃月饼，体力增加了20")},
      {"activity.night_food",
       {{"moon_eat", 1}, {"add_action_point", 20}, {"add_order", 5}},
       [](Game& game) { game.get<ActivityProxy>().night_food(); },
       message("酒足饭饱后体力增加了：20，军令增加了：5")},
      {"activity.jiaochang_go",
       {{"bOk", 1}, {"add_exp", 10}, {"up_level", 61}},
       [](Game& game) { game.get<ActivityProxy>().jiaochang_go(); },
       [](Game& game) {
         game.until("float_text");
         // Only the beginning is compared, so whatever the text goes on to say after the 10 is
         // left open.
         EXPECT_THAT(game.text("float_text"), testing::StartsWith("演习成功，获得经验10"));
         awaitPopup(game, "level_up");
       }},
      {"activity.call_hero",
       {{"call_hero_all", 35}, {"ladder", 4}, {"lose", 120}, {"inc_gold", 100}},
       [](Game& game) { game.get<ActivityProxy>().call_hero(); },
       [](Game& game) {
         awaitPopup(game, "get_item");
         // The ladder in the reply is the player's own place, so 4 means 3 players in front, while
         // lose goes into the text unchanged as 120.
         EXPECT_EQ(game.text("get_item/lbl_desc"), "你的召唤次数已超过了120名玩家，前面有3名玩家。");
       }},
      {"xunxiang.go",
       {{"xunxiang", 50}, {"add_exp", 30}, {"inc_gold", 100}},
       [](Game& game) { game.get<XunXiangProxy>().go(1); },
       message("获得玩家经验30")},
      {"xunxiang.go",
       {{"xunxiang", 50}, {"inc_gold", 100}, {"up_level", 61}},
       [](Game& game) { game.get<XunXiangProxy>().go(2); },
       [](Game& game) {
         awaitPopup(game, "level_up");
         // Checked without a wait of its own: the gains must already be up when level_up is,
         // neither popup replacing the other.
         EXPECT_TRUE(game.isVisible("get_item"));
       }},
      {"xunxiang.get_reward",
       {{"xunxiang", 0}, {"inc_gold", 100}},
       [](Game& game) { game.get<XunXiangProxy>().get_reward(); },
       gains()},
      {"piece.sell",
       {{"inc_gold", 777}},
       [](Game& game) { game.get<PieceProxy>().sell(1); },
       message("出售成功，获得银两777")},
      {"piece.compose", {{"inc_gold", 100}}, [](Game& game) { game.get<PieceProxy>().compose(1); }, gains()},
      {"piece.getList",
       {{"skill_id", 1}, {"list", Json::list()}},
       [](Game& game) { game.get<PieceProxy>().getList(1); },
       window("piece_rob")},
      {"shop.getInfo",
       {{"times1", 0}},
       [](Game& game) { game.get<ShopProxy>().getInfo(ShopTab::kRecruit); },
       window("shop_list")},
      {"activity.getRushLevel",
       {{"inc_gold", 100}},
       [](Game& game) { game.get<ActivityProxy>().getRushLevel(); },
       [](Game& game) {
         awaitPopup(game, "get_item");
         // The reply carries no rush_level, so the record cannot have taken this 1 from one of its
         // fields.
         EXPECT_EQ(game.player().role.rush_level, 1);
       }},
      {"activity.getFuGu", fiveItems, [](Game& game) { game.get<ActivityProxy>().getFuGu(); },
       [](Game& game) {
         allGains()(game);
         // As with rush_level, the reply brings items only and has no fugu_get field to copy.
         EXPECT_EQ(game.player().role.fugu_get, 1);
       }},
      {"black_shop.shop", fiveItems, [](Game& game) { game.get<EventShopProxy>().buyBlackShop(1); }, allGains()},
      {"qunyin_shop.buy",
       {{"inc_gold", 100}},
       [](Game& game) { game.get<EventShopProxy>().buyQunyinOffer(1); },
       gains()},
      {"stone.shop", fiveItems, [](Game& game) { game.get<EventShopProxy>().exchangeStones(1); }, gains("items_list")},
      {"reward.get", {{"inc_gold", 100}}, [](Game& game) { game.get<RewardProxy>().claim(1); }, gains()},
      {"activity.getLevelReward",
       {{"inc_gold", 100}},
       [](Game& game) { game.get<ActivityProxy>().getLevelReward(1); },
       gains()},
      {"daily_consume_gift.get", fiveItems, [](Game& game) { game.get<ActivityProxy>().getDailyConsumeGift(1); },
       gains("items_list")},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.command);
    // A new game for each row keeps popups, windows and records of one row from satisfying the
    // next.
    Game game;
    game.enterGame("activity");
    // The hold has to come before the request, or the reply could arrive while the asking screen
    // is still current.
    game.network().hold(each.command);
    game.network().answer(each.command, each.reply);
    each.ask(game);
    game.open("vip");
    game.until("vip");
    // Released only once vip is really up; releasing sooner would test the wrong screen.
    game.network().release();
    each.seen(game);
  }
}

// What the hall tells on the notification of a reply it tells while it is the current screen; a reply that comes once
// the player has left it changes the records and tells nothing on the next screen.
TEST(Replies, WhatTheHallTellsOnANotificationShowsOnlyWhileItIsCurrent) {
  struct Told {
    const char* command;
    Json reply;
    Step ask;
    std::string text;
    // Tells whether the reply reached the records. It is asked only after the held reply, to show
    // that silence does not mean the reply was dropped.
    std::function<bool(const Player&)> taken;
  };
  // The expected records follow from the replies: now_number 4 is stored as 4, and a list with one
  // entry leaves train_info with size 1.
  const std::vector<Told> cases{
      {"activity.lottery_on",
       {{"buy_gold", 500}, {"now_number", 4}},
       [](Game& game) { game.get<ActivityProxy>().lottery_on(3, 500); },
       "投注成功！",
       [](const Player& player) { return player.activity.data.lottery.now_number == 4; }},
      {"hero.train_end",
       {{"list", Json::list({{{"hero", 0}}})}, {"add_exp", 120}},
       [](Game& game) { game.get<ActivityProxy>().train_end(1, 1); },
       "训练完成，获得经验120",
       [](const Player& player) { return player.activity.data.train_info.size() == 1; }},
  };
  for (const Told& each : cases) {
    SCOPED_TRACE(each.command);
    Game game;
    game.enterGame("activity");
    // First round: the hall is current, so the message must appear. It proves that the silence of
    // the second round comes from leaving the hall and not from the reply.
    game.network().answer(each.command, each.reply);
    each.ask(game);
    EXPECT_EQ(awaitMessage(game), each.text);

    // Wipes what the first reply stored. Without this, taken would already hold before the second
    // reply came.
    game.player().activity.data = {};
    game.network().hold(each.command);
    game.network().answer(each.command, each.reply);
    each.ask(game);
    game.open("vip");
    game.until("vip");
    game.network().release();
    // Gives a message that should not come the time to show itself before its absence is checked.
    game.wait(0.5);
    EXPECT_TRUE(showsNothing(game));
    EXPECT_TRUE(each.taken(game.player()));
  }
}

// The hall draws the page in sight afresh on each of these replies, also when it is another page than the one that
// asked: here the drill page, whose count of drills left has changed meanwhile.
TEST(Replies, TheHallDrawsThePageInSightAfreshOnTheRepliesItHears) {
  // Has no check of its own, since every row is judged by the same label on the drill page.
  struct Heard {
    const char* command;
    Json reply;
    Step ask;
  };
  const std::vector<Heard> cases{
      {"activity.lottery_on", {{"buy_gold", 500}}, [](Game& game) { game.get<ActivityProxy>().lottery_on(3, 500); }},
      {"hero.train_end", {{"list", Json::list()}}, [](Game& game) { game.get<ActivityProxy>().train_end(1, 1); }},
      {"piece.sell", {{"inc_gold", 10}}, [](Game& game) { game.get<PieceProxy>().sell(1); }},
      {"piece.compose", {{"inc_gold", 10}}, [](Game& game) { game.get<PieceProxy>().compose(1); }},
      {"piece.rob",
       {{"inc_gold", 10}},
       [](Game& game) { game.get<PieceProxy>().rob(1, 2, 3, [](const PieceFought&) {}); }},
  };
  for (const Heard& each : cases) {
    SCOPED_TRACE(each.command);
    Game game;
    game.enterGame();
    game.open("activity", PageParams{0});
    game.until("ScrollView_botton/img_bg");
    DrillInfo& drill = game.player().activity.data.jiaochang_info;
    // Written straight into the record, behind the page's back. The label can only turn to 7,
    // which is max - (max - 7), if the reply makes the page draw itself again.
    drill.times = drill.max - 7;
    game.network().answer(each.command, each.reply);
    each.ask(game);
    game.wait(0.5);
    EXPECT_EQ(game.text("lbl_times_1"), "7");
  }
}

// The rows for baozi, night_food and the two xunxiang requests leave out action_point, moon_eat or
// xunxiang, which their counterparts in the first test carry. The fields that remain, such as
// gains, must then be ignored as well. The other rows send an empty reply.
TEST(Replies, AReplyWithoutItsFieldShowsAndChangesNothing) {
  struct Unchanged {
    const char* command;
    Json reply;
    Step ask;
    // May be empty, as in the two piece rows, and then only the lack of popups is checked. An
    // empty std::function throws when called, hence the test before the call.
    std::function<bool(const Player&)> kept;
  };
  const std::vector<Unchanged> cases{
      {"activity.getRushLevel", Json::list(), [](Game& game) { game.get<ActivityProxy>().getRushLevel(); },
       [](const Player& player) { return player.role.rush_level == 0; }},
      {"activity.getFuGu", Json::list(), [](Game& game) { game.get<ActivityProxy>().getFuGu(); },
       [](const Player& player) { return player.role.fugu_get == 0; }},
      {"activity.baozi",
       {{"ap_get_stamp", 1}, {"add_action_point", 20}},
       [](Game& game) { game.get<ActivityProxy>().baozi(); },
       [](const Player& player) { return player.role.ap_get_stamp != 1; }},
      {"activity.night_food",
       {{"add_action_point", 20}, {"add_order", 5}},
       [](Game& game) { game.get<ActivityProxy>().night_food(); },
       [](const Player& player) { return player.role.moon_eat == 0; }},
      {"xunxiang.go",
       {{"add_exp", 30}, {"inc_gold", 100}},
       [](Game& game) { game.get<XunXiangProxy>().go(1); },
       [](const Player& player) { return player.role.xunxiang == 0; }},
      {"xunxiang.get_reward",
       {{"inc_gold", 100}},
       [](Game& game) { game.get<XunXiangProxy>().get_reward(); },
       [](const Player& player) { return player.role.xunxiang == 0; }},
      {"piece.sell", Json(), [](Game& game) { game.get<PieceProxy>().sell(1); }, nullptr},
      {"piece.compose", Json(), [](Game& game) { game.get<PieceProxy>().compose(1); }, nullptr},
  };
  Game game;
  game.enterGame("activity");
  // The rows that compare with 0 need this known start, whatever the character began with. The row
  // on ap_get_stamp needs none, because it only asks that the reply's 1 was not stored.
  game.player().role.rush_level = 0;
  game.player().role.fugu_get = 0;
  game.player().role.moon_eat = 0;
  game.player().role.xunxiang = 0;
  for (const Unchanged& each : cases) {
    SCOPED_TRACE(each.command);
    game.network().answer(each.command, each.reply);
    each.ask(game);
    game.wait(0.5);
    EXPECT_TRUE(showsNothing(game));
    if (each.kept) {
      EXPECT_TRUE(each.kept(game.player()));
    }
  }
}

// Enters the game and looks up where the moon pan page stands in the hall's list, so the tests do
// not break when pages are added or moved.
class Wheel : public testing::Test {
 protected:
  Wheel() {
    game.enterGame();
    const auto listed = game.get<EventPages>().listed(EventHost::kHall);
    const auto at = std::ranges::find(listed, Event::kMoonPan);
    // Counts from zero, as PageParams does.
    page_ = static_cast<int>(at - listed.begin());
  }

  void openWheel() {
    game.open("activity", PageParams{page_});
    game.until("ScrollView_botton/img_bg");
    game.wait(0.5);
  }

  // Reads the record and not a label, so it also works after the hall has been left.
  Amount cakes() const { return game.player().items.getItemAmountById(kMoonCake); }

  Game game;
  int page_ = 0;
};

// Hiding a page does not stop a turn: the prize shows when the turn ends, and the cakes are spent.
TEST_F(Wheel, ATurnAndItsPrizeOutlastATabChange) {
  openWheel();
  const Amount before = cakes();
  game.network().hold("activity.pan");
  game.tap("btn_go");
  // Tab names count from one while page_ counts from zero. If page_ is 3, the wheel is tab_4 and
  // this taps tab_3, the page before it, while the reply is still held.
  game.tap(fmt::format("tab_{}", page_));
  game.network().release();
  // Together with the next wait this brackets the turn: no prize 5 seconds after the release, but
  // a prize by 6.5 seconds.
  game.wait(5);
  EXPECT_FALSE(showsGains(game));
  game.wait(1.5);
  EXPECT_TRUE(showsGains(game));
  EXPECT_EQ(cakes(), before - 5);
  // The popup must go before the second turn, or the last check for gains would find the first
  // prize.
  closeRewards(game);

  game.tap(fmt::format("tab_{}", page_ + 1));
  game.wait(0.5);
  // 1440 is four times 360: the plate still has the angle of its finished turn when the page comes
  // back into sight.
  EXPECT_GT(game.find("img_pan").rotation(), 1440);
  game.tap("btn_go");
  // This time the tab changes with the turn under way, not before the reply. 1 + 5.5 seconds again
  // makes the 6.5 in which a turn ends.
  game.wait(1);
  game.tap(fmt::format("tab_{}", page_));
  game.wait(5.5);
  EXPECT_TRUE(showsGains(game));
  EXPECT_EQ(cakes(), before - 10);
}

// The prize is the hall's to show when the plate stops: a turn that the player leaves, or a reply that comes once he
// has left, shows nothing on the next screen, and the cakes and the prize are in all the same.
TEST_F(Wheel, APrizeShowsNothingOnceTheHallIsLeft) {
  openWheel();
  const Amount before = cakes();
  // First way out: the reply is in and the plate is turning when the player leaves.
  game.tap("btn_go");
  game.wait(1);
  game.open("vip");
  game.wait(5.5);
  EXPECT_FALSE(game.isVisible("get_item"));
  EXPECT_EQ(cakes(), before - 5);

  // Second way out: the reply is held until vip is open. Its prize is scripted as 100 gold so that
  // the record can be checked exactly.
  openWheel();
  const Amount gold = game.player().role.gold;
  game.network().hold("activity.pan");
  game.network().answer("activity.pan", {{"id", 847}, {"inc_gold", 100}});
  game.tap("btn_go");
  game.open("vip");
  game.until("vip");
  game.network().release();
  game.wait(6.5);
  EXPECT_FALSE(game.isVisible("get_item"));
  EXPECT_EQ(game.player().role.gold, gold + 100);
  openWheel();
  // Nothing of the abandoned turn may linger: the button works and the plate stands at its
  // starting angle.
  EXPECT_TRUE(game.canTap("btn_go"));
  EXPECT_DOUBLE_EQ(game.find("img_pan").rotation(), 0);
}

// A card stays laid behind another tab, so one bought just before a tab change waits there to be rubbed.
TEST(ScratchCard, ACardBoughtBeforeATabChangeIsLaidForTheReturn) {
  Game game;
  game.enterGame("activity");
  tapTab(game, "刮刮乐");
  game.network().hold("activity.guaguale");
  // The reply is still held here, so the card arrives while its page is hidden behind the other
  // tab.
  game.tap("btn_gua");
  tapTab(game, "探宝");
  game.network().release();
  game.wait(0.5);
  tapTab(game, "刮刮乐");
  // A hidden buy button is the sign that a card is lying there, waiting to be rubbed.
  EXPECT_FALSE(game.isVisible("btn_gua"));
  // Rubs upward strokes 30 apart, at x = 10, 40 and so on to 610, and stops as soon as the prize
  // shows.
  for (int x = 10; x <= 630 && !game.isVisible("get_item"); x += 30) game.drag({double(x), 760}, {double(x), 140});
  closeRewards(game);
  EXPECT_TRUE(game.canTap("btn_gua"));
}

// A card bought just before the hall is left has no page to be laid on: its prize shows at once.
TEST(ScratchCard, ACardBoughtBeforeTheHallIsLeftShowsItsPrize) {
  Game game;
  game.enterGame("activity");
  tapTab(game, "刮刮乐");
  game.network().hold("activity.guaguale");
  game.tap("btn_gua");
  game.open("vip");
  game.until("vip");
  game.network().release();
  // Comes without any rubbing, unlike the card that waits behind a tab.
  awaitPopup(game, "get_item");
}

}  // namespace
}  // namespace tripod
