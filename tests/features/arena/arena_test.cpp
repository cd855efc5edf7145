/*
 * Plays the arena, its entry window and the quest reports through a whole game client, whose
 * requests are answered either by replies that a test scripts or by the simulated realm. A
 * scripted reply has to be set before the tap or opening that asks for it. Many tests open the
 * arena on a chosen record, work its tabs or its fight button, and compare the labels shown, the
 * requests counted and the player's stored record. Replies can be held back, which lets a test
 * change tab or window before they arrive.
 */
#include "model/calendar.h"
#include "model/config.h"
#include "model/role_arena.h"
#include "model/role_quest.h"
#include "proxy/quest_proxy.h"
#include "realm/newcomer.h"
#include "support/replays.h"

namespace tripod {
namespace {

// Level and power are text while the ladder is a number, so the window must read both forms.
Json competitor(int ladder, Json icon) {
  return {{"guid", 7}, {"name", "对手"}, {"level", "9"}, {"power", "321"}, {"ladder", ladder}, {"icon", icon}};
}

/// Opens the arena on that record, for a player who has seen its hint.
void openArena(Game& game, const Json& record) {
  game.player().role.first_guide = FlagString("1111111111");
  game.network().answer("arena.info", {{"arena", record}});
  game.open("arena");
  game.wait(1);
}

int enabledButtons(const Game& game, std::string_view name) {
  return static_cast<int>(std::ranges::count_if(game.findAll(name), &Widget::isEnabled));
}

TEST(Contend, OpensEachEntryAtItsLevel) {
  Game game(Lord::kNewcomer);
  game.enterGame();
  // Pairs of level and entries still locked: 2 against 3 and 5 against 6 pin two thresholds from
  // both sides, while 16 and 32 only show the next two already open.
  for (const auto& [level, locked] : {std::pair{2, 4}, {3, 3}, {5, 3}, {6, 2}, {16, 1}, {32, 0}}) {
    game.realm().editCharacter([level](const realm::Character& me) { me.lord().set("level", level); });
    game.relogin("contend");
    EXPECT_EQ(std::ssize(game.findAll("img_level")), locked) << level;
    EXPECT_EQ(game.find("pnl_2/img_entry").isGrey(), level < 6);
    EXPECT_EQ(game.canTap("contend/pnl_2"), level >= 6);
    if (level < 32) {
      EXPECT_EQ(game.text("pnl_4/lbl_level"), "等级32级开启");
    }
  }
}

TEST(Arena, ListsTheOwnRowBetweenTheGroupsWithTheIncomeOfEachPlace) {
  Game game;
  game.enterGame();
  const Json groups{{"1", Json::list({competitor(4, 987654)})},
                    {"2", Json::list({competitor(1000, {}), competitor(0, {})})}};
  game.network().answer("arena.getCompetitors", {{"ladder", "999"}, {"list", groups}});
  // 1100 seconds hold one full period of ten minutes, so 151 points are added: 1234416 + 151 =
  // 1234567, shown as 123.5万, where the stored points alone would round to 123.4万.
  openArena(game, {{"ladder", "999"}, {"integral", "1234416"}, {"stamp", game.player().now() - 1100}});

  EXPECT_EQ(game.text("pnl_standing/lbl_ladder"), "当前排名：999");
  EXPECT_EQ(game.text("pnl_tab/lbl_integral"), "123.5万");
  EXPECT_EQ(game.text("pnl_competitor/lbl_integral"), "3500");
  EXPECT_EQ(game.find("pnl_competitor/img_picture").image(), "items/1-1.png");
  EXPECT_EQ(game.text("pnl_own/lbl_desc"), "每10分钟获得151积分");
  // Indexes count from 1: the first competitor comes from group 1, the second and third from group
  // 2.
  EXPECT_EQ(game.text("pnl_competitor[2]/lbl_ladder"), "1000位");
  EXPECT_EQ(game.text("pnl_competitor[3]/lbl_ladder"), "0位");
}

TEST(Arena, ANullRecordStillAsksForCompetitorsAndAMissingOneDoesNot) {
  Game game;
  game.enterGame();
  openArena(game, Json());
  EXPECT_EQ(game.text("pnl_own/lbl_ladder"), "未上榜");

  // Without a record the tabs work on an empty one, and on no points.
  for (const bool refused : {false, true}) {
    game.relogin();
    // Taken after the login, so the comparison covers only what this opening asks.
    const int asked = game.network().count("arena.getCompetitors");
    if (refused) {
      game.network().refuse("arena.info", 1005);
    } else {
      game.network().answer("arena.info", Json::record());
    }
    game.open("arena");
    game.wait(1);
    if (refused) game.closeMessage();
    EXPECT_EQ(game.network().count("arena.getCompetitors"), asked);
    game.tap("btn_page2");
    EXPECT_EQ(enabledButtons(game, "btn_exchange"), 0);
    game.tap("btn_page3");
    EXPECT_EQ(enabledButtons(game, "btn_get"), 0);
    EXPECT_EQ(game.player().arena.info->reward_str, FlagString::zeros(27));
  }
}

TEST(Arena, AFightNeedsProvisionsAndABattleNeedsARecord) {
  Game game;
  game.enterGame();
  openArena(game, {{"ladder", 1500}, {"ladder_max", 1200}});
  Role& role = game.player().role;
  // Exactly enough for one fight, with the stamp at the present so that no elapsed time adds to
  // it.
  role.hay = 1;
  role.hay_stamp = game.player().now();
  const auto fights = role.arena_combat_times;
  // The reply carries no battle, so the arena stays open and both places are kept, yet the fight
  // counts and is reported as daily quest 4.
  game.network().answer("arena.fight", {{"hay", 0}});
  game.tap("btn_fight");
  EXPECT_EQ(game.window(), "arena");
  EXPECT_EQ(role.arena_combat_times, fights + 1);
  EXPECT_EQ(game.player().arena.info->ladder, 1500);
  EXPECT_EQ(game.player().arena.info->ladder_max, 1200);
  EXPECT_EQ(game.network().lastBody("quest.update_daily")["catalog"].toInt(), 4);

  // With no provisions left the button offers to restore them and sends nothing, so the count
  // stays at 1.
  game.tap("btn_fight");
  EXPECT_EQ(game.network().count("arena.fight"), 1);
  EXPECT_EQ(game.text("lbl_title"), "恢复军粮");
}

// Left to the realm from end to end: the newcomer loses, stays at 1500 and pays one of 20
// provisions.
TEST(Arena, ALostFightCostsProvisionsAndKeepsThePlace) {
  Game game(Lord::kNewcomer);
  game.enterGame();
  game.realm().editCharacter([](const realm::Character& me) {
    me.lord().set("level", 6);
    realm::skipLessons(me);
  });
  game.relogin("arena");
  game.until("pnl_own");
  game.tap("btn_fight");
  skipReplay(game);
  EXPECT_TRUE(game.isVisible("pnl_advice"));
  game.tap("pnl_result/btn_close");
  game.until("pnl_own");
  EXPECT_EQ(game.text("pnl_standing/lbl_ladder"), "当前排名：1500");
  EXPECT_EQ(game.text("lbl_junliang"), "军粮：19/20");
}

TEST(Arena, ALevelWonInAFightIsCreditedOnce) {
  Game game;
  game.enterGame();
  nearNextLevel(game, "arena");
  game.until("pnl_own");
  game.tap("btn_fight");
  skipReplay(game);
  game.tap("level_up/btn_share");
  game.tap("pnl_result/btn_close");
  game.until("pnl_own");
  EXPECT_EQ(game.text("pnl_own/lbl_level"), "Lv.61");

  // A copy, because logging in again loads the role anew from the realm. Had the client added the
  // level's gain twice, its gold or stone would be above what the realm holds.
  const Role before = game.player().role;
  game.relogin();
  EXPECT_EQ(game.player().role.gold, before.gold);
  EXPECT_EQ(game.player().role.stone, before.stone);
}

TEST(Arena, AnExchangeShowsTheGoodsWithoutTheBankedIncome) {
  Game game;
  game.enterGame();
  // 600 seconds are one period, worth 150 points at place 1000, so 9850 + 150 = 10000 are there to
  // spend; 9850 alone would not pay the 10000 of the first exchange.
  openArena(game, {{"ladder", 1000}, {"integral", 9850}, {"stamp", game.player().now() - 600}});
  game.tap("btn_page2");
  EXPECT_EQ(enabledButtons(game, "btn_exchange"), 3);

  // The income is banked together with the price: 9850 + 150 - 10000 = 0. It does not count as
  // goods, so honour alone fills one item panel.
  game.network().answer("arena.exchange", {{"inc_honour", 100},
                                           {"inc_arena_integral", 150},
                                           {"dec_arena_integral", "10000"},
                                           {"stamp", game.player().now()}});
  game.tap("btn_exchange");
  EXPECT_EQ(game.network().lastBody("arena.exchange")["id"].toInt(), 1);
  EXPECT_EQ(game.text("pnl_tab/lbl_integral"), "0");
  EXPECT_EQ(enabledButtons(game, "btn_exchange"), 0);
  EXPECT_TRUE(game.isVisible("pnl_item_1"));
  EXPECT_FALSE(game.isVisible("pnl_item_2"));
}

// The home screen does not handle an exchange: a late one there only takes the points.
TEST(Arena, AClaimMarksItsRowBeforeTheGainsShowAndALateExchangeShowsNoGoods) {
  Game game;
  game.enterGame();
  openArena(game, {{"ladder_max", 1000}, {"reward_str", "0"}, {"integral", 20000}});
  game.tap("btn_page3");
  game.network().answer("arena.getReward", {{"reward_str", "1"}, {"inc_gold", 500}});
  game.tap("btn_get");
  game.wait(1);
  EXPECT_TRUE(game.isVisible("get_item/pnl_item_1"));
  // The row is marked while the gains are still on screen, not only once they are closed.
  EXPECT_EQ(game.findAll("img_isget").size(), 1U);
  game.tap("get_item/btn_close_1");
  game.wait(1);

  game.tap("btn_page2");
  game.network().answer("arena.exchange", {{"inc_honour", 100}, {"dec_arena_integral", "10000"}});
  // Held so that the reply finds the home window open; the points still fall from 20000 to 10000.
  game.network().hold("arena.exchange");
  game.tap("btn_exchange");
  game.open(kHomeWindow);
  game.network().release();
  game.wait(1);
  EXPECT_FALSE(game.isVisible("get_item"));
  EXPECT_EQ(game.player().arena.info->integral, 10000);
}

TEST(Arena, ARankRewardOfFiveGainsOpensTheList) {
  Game game;
  game.enterGame();
  openArena(game, {{"ladder_max", 1}, {"reward_str", "0000000"}});
  game.tap("btn_page3");
  game.network().answer("arena.getReward", {{"reward_str", "1000000"},
                                            {"inc_gold", 1},
                                            {"inc_stone", 2},
                                            {"inc_honour", 3},
                                            {"inc_vip_exp", 4},
                                            {"inc_juntuan_integral", 5}});
  game.tap("btn_get");
  game.wait(1);
  EXPECT_TRUE(game.isVisible("items_list"));
  EXPECT_FALSE(game.isVisible("get_item"));
  EXPECT_EQ(game.findAll("img_isget").size(), 1U);
}

// A claim's reply goes back to the rank rewards whatever it carries; only gains that it carries show.
TEST(Arena, AClaimReplyShowsTheRankRewardsAgainWithOrWithoutARecord) {
  // Left without its closing brace, which each case adds after its own retval: none, null, a
  // number or a record.
  const std::string envelope = R"({"error":{"code":0,"msg":""})";
  for (const auto& [reply, record] : {std::pair{envelope + "}", false},
                                      {envelope + R"(,"retval":null})", false},
                                      {envelope + R"(,"retval":5})", false},
                                      {envelope + R"(,"retval":{"reward_str":"1"}})", true}}) {
    Game game;
    game.enterGame();
    openArena(game, {{"ladder_max", 1000}, {"reward_str", "0"}});
    game.tap("btn_page3");
    game.network().answerText("arena.getReward", reply);
    game.network().hold("arena.getReward");
    game.tap("btn_get");
    // Moves to another tab while the reply is held, so that its arrival has to bring page 3 back.
    // The open tab is the one whose button is disabled.
    game.tap("btn_page2");
    game.network().release();
    game.wait(1);
    EXPECT_FALSE(game.find("btn_page3").isEnabled()) << reply;
    EXPECT_TRUE(game.find("btn_page2").isEnabled()) << reply;
    // A record opens get_item even when it carries no gain, as here; the other replies do not, and
    // they mark no row.
    EXPECT_EQ(game.isVisible("get_item"), record) << reply;
    EXPECT_EQ(game.findAll("img_isget").size(), record ? 1U : 0U) << reply;
  }
}

// Side by side, five would run off the screen.
TEST(Arena, AnExchangeOfFiveGoodsOpensTheList) {
  Game game;
  game.enterGame();
  openArena(game, {{"ladder", 1000}, {"integral", 10000}});
  game.tap("btn_page2");
  // Six kinds come in, but the arena points are banked income and not goods, which leaves five.
  game.network().answer("arena.exchange", {{"inc_gold", 1},
                                           {"inc_arena_integral", 2},
                                           {"inc_stone", 3},
                                           {"inc_honour", 4},
                                           {"inc_vip_exp", 5},
                                           {"inc_juntuan_integral", 6},
                                           {"dec_arena_integral", "10000"}});
  game.tap("btn_exchange");
  game.wait(1);
  EXPECT_TRUE(game.isVisible("items_list"));
  EXPECT_FALSE(game.isVisible("get_item"));
}

TEST(Arena, RankRewardsFollowTheBestPlaceAndTheClaims) {
  Game game;
  game.enterGame();
  // A best place of 0 earns nothing, and 1001 misses the first reward by one. At 100 the claims x1
  // mark two rows as taken, the x included, and leave one to claim.
  for (const auto& [best, claims, open] : {std::tuple{0, "", 0}, {1001, "", 0}, {1000, "", 1}, {100, "x1", 1}}) {
    // Leaving the arena first makes the next opening load the new record.
    game.open("contend");
    openArena(game, {{"ladder_max", best}, {"reward_str", claims}});
    game.tap("btn_page3");
    EXPECT_EQ(enabledButtons(game, "btn_get"), open) << best;
    EXPECT_EQ(game.findAll("img_isget").size(), std::string_view(claims).size());
  }
}

TEST(QuestProxy, ALoadWithoutARecordReportsNothingUntilTheDayTurns) {
  Game game;
  game.network().answer("quest.getInfo", Json::record());
  game.enterGame();
  game.get<QuestProxy>().update_daily(DailyQuest::kCampTasks, 1);
  game.frames(2);
  EXPECT_EQ(game.network().count("quest.update_daily"), 0);

  // Moves the player's clock on by a day, so that the reset finds a new date and the quests take
  // reports again.
  game.player().config.fix_time += kSecondsPerDay;
  game.player().zero_clock_reset();
  game.get<QuestProxy>().update_daily(DailyQuest::kCampTasks, 1);
  game.frames(2);
  EXPECT_EQ(game.network().count("quest.update_daily"), 1);
}

TEST(QuestProxy, ReportsUntilTheDaysRewardIsTaken) {
  Game game;
  game.enterGame();
  auto& quests = game.get<QuestProxy>();
  const QuestInfo& info = game.player().quest.info;
  game.network().answer("quest.update_daily", {{"daily_quest", "0 0 0 5"}});
  quests.update_daily(DailyQuest::kArenaFights, 5);
  // Positions count from 1, so this sets the flag of quest 4, the arena fights; the count below
  // stays at the one report sent before it.
  game.network().answer("quest.complete_daily", {{"daily_complete", "0001x"}});
  quests.complete_daily(DailyQuest::kArenaFights);
  game.frames(2);
  game.network().answer("quest.main_get_1", {{"main_quest_1", "0 1"}});
  quests.main_get(2, 1);
  // Their flags are set, no digit and missing.
  for (const auto quest : {DailyQuest::kArenaFights, DailyQuest::kCampTasks, DailyQuest::kRecruiting}) {
    quests.update_daily(quest, 1);
  }
  game.frames(2);

  EXPECT_EQ(game.network().count("quest.update_daily"), 1);
  EXPECT_EQ(info.daily_quest.at(4), 5);
  EXPECT_EQ(info.main_quest_1.at(2), 1);
}

}  // namespace
}  // namespace tripod
