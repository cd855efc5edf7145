/*
 * Checks what the player sees when a server's reply comes after they have left the screen that
 * asked for it, or when the reply lacks what it should bring. Most tests run a table of cases:
 * each names a command and a function that sends it through a proxy. The fixture's helper holds
 * the command, sends it, opens another screen and only then lets the reply through. One running
 * game serves all cases of a test, so where a case leaves a window or popup open, the loop closes
 * it or returns to a starting screen.
 */
#include <functional>
#include <optional>

#include "model/role.h"
#include "model/role_horse.h"
#include "model/role_juntuan.h"
#include "model/role_quest.h"
#include "proxy/activity_proxy.h"
#include "proxy/arena_proxy.h"
#include "proxy/camp_proxy.h"
#include "proxy/cdk_proxy.h"
#include "proxy/challenge_proxy.h"
#include "proxy/horse_proxy.h"
#include "proxy/items_proxy.h"
#include "proxy/juntuan_proxy.h"
#include "proxy/ladder_war_proxy.h"
#include "proxy/mail_proxy.h"
#include "proxy/map_proxy.h"
#include "proxy/mice_proxy.h"
#include "proxy/pay_proxy.h"
#include "proxy/quest_proxy.h"
#include "proxy/reward_proxy.h"
#include "shell/window_factory.h"
#include "support/game.h"

namespace tripod {
namespace {

/// Where the player goes while a reply is awaited.
constexpr auto kElsewhere = "equipment_list";

/// A veteran on the home screen, whose guides are done.
class LateReplies : public testing::Test {
 protected:
  LateReplies() {
    game.player().role.first_guide = FlagString("1111111111");
    game.enterGame(kHomeWindow);
  }

  /// Sends through `send`, lets the player walk away before `command` is answered, and then answers it.
  void answerOnceGone(const std::string& command, const std::function<void()>& send) {
    // The hold must come before the send. Otherwise the reply could be handled within the two
    // frames below, while the asking screen is still current, and the test would say nothing about
    // late ones.
    game.network().hold(command);
    send();
    game.frames(2);
    game.open(kElsewhere);
    game.network().release();
    game.wait(1);
  }

  std::string window() const { return game.window(); }

  Game game;
};

// The window opens on the reply, whatever is current by then. For camp.getInfo the player goes
// from the home screen to the equipment list, and the camp window then takes its place.
TEST_F(LateReplies, ALoadStillOpensItsWindowWhereverThePlayerHasGone) {
  struct Case {
    const char* command;
    std::function<void(Client&)> send;
    const char* opened;
  };
  const std::vector<Case> cases = {
      {"camp.getInfo", [](Client& client) { client.get<CampProxy>().getInfo(); }, kCampWindow},
      {"challenge.getInfo", [](Client& client) { client.get<ChallengeProxy>().getInfo(); }, kRingContestWindow},
      {"ladder_war.getInfo", [](Client& client) { client.get<LadderWarProxy>().getInfo(); }, kLadderWarWindow},
      {"mail.getList", [](Client& client) { client.get<MailProxy>().getList(); }, kMailWindow},
      {"guild.getInfo", [](Client& client) { client.get<JunTuanProxy>().getInfo(); }, kLegionWindow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    game.open(kHomeWindow);
    answerOnceGone(c.command, [&] { c.send(game.client()); });
    EXPECT_EQ(window(), c.opened);
  }
}

// The replies here count as successes but lack what the command is about: some bring only
// inc_gold, others have no retval at all. No window, popup or message may open, and no quest or
// reward may be marked as claimed.
TEST_F(LateReplies, AReplyWithoutItsFieldOpensAndShowsNothing) {
  // The checks at the end dereference juntuan.info, so the legion must be set before they run.
  game.player().juntuan.setInfo(Json{{"id", 3}, {"title", 4}});
  struct Case {
    const char* command;
    /// Without one, the reply has no `retval`.
    std::optional<Json> retval;
    std::function<void(Client&)> send;
  };
  const Json gold{{"inc_gold", 10}};
  const std::vector<Case> cases = {
      {"challenge.getInfo", gold, [](Client& client) { client.get<ChallengeProxy>().getInfo(); }},
      {"camp.add_fujiang", gold, [](Client& client) { client.get<CampProxy>().add_fujiang(1, 1); }},
      {"quest.complete_daily", gold,
       [](Client& client) { client.get<QuestProxy>().complete_daily(DailyQuest::kArenaFights); }},
      {"quest.main_get_1", gold, [](Client& client) { client.get<QuestProxy>().main_get(1, 1); }},
      {"guild.getInfo", std::nullopt, [](Client& client) { client.get<JunTuanProxy>().getInfo(); }},
      {"guild.daily_reward", std::nullopt, [](Client& client) { client.get<JunTuanProxy>().daily_reward(); }},
      {"guild.war_get_reward", std::nullopt, [](Client& client) { client.get<JunTuanProxy>().war_get_reward(); }},
      {"arena.getReward", std::nullopt, [](Client& client) { client.get<ArenaProxy>().getReward(1); }},
  };
  // A copy taken before the first send. The loop itself looks only at windows, so the quest marks
  // are compared with this copy once all cases have run.
  const QuestInfo quests = game.player().quest.info;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    if (c.retval) {
      game.network().answer(c.command, *c.retval);
    } else {
      // The whole reply text is given here, so that retval can be left out. An error with code 0
      // is no failure.
      game.network().answerText(c.command, R"({"error":{"code":0,"msg":""}})");
    }
    c.send(game.client());
    game.wait(1);
    EXPECT_EQ(window(), kHomeWindow);
    EXPECT_FALSE(game.isVisible("get_item"));
    EXPECT_FALSE(game.isVisible("items_list"));
    EXPECT_FALSE(game.isVisible("messagebox"));
  }
  EXPECT_EQ(game.player().quest.info.daily_complete.text(), quests.daily_complete.text());
  EXPECT_EQ(game.player().quest.info.main_quest_1.text(), quests.main_quest_1.text());
  // Both marks stay at 0 because these replies had no retval. In the next test the same two claims
  // get one, and the marks become 1.
  EXPECT_EQ(game.player().juntuan.info->daily, 0);
  EXPECT_EQ(game.player().juntuan.info->war_get_reward, 0);
}

// Here the replies do have a retval, but nothing in it that the popup lists: one brings only an
// integral of 5, the other is an empty record. The claim still counts, and the popup opens without
// a first item panel.
TEST_F(LateReplies, AClaimWithoutGainsShowsAnEmptyPopupWhereverThePlayerHasGone) {
  game.player().juntuan.setInfo(Json{{"id", 3}, {"title", 4}});
  struct Case {
    const char* command;
    Json retval;
    std::function<void(Client&)> send;
  };
  const std::vector<Case> cases = {
      {"guild.daily_reward", Json{{"integral", 5}}, [](Client& client) { client.get<JunTuanProxy>().daily_reward(); }},
      {"guild.war_get_reward", Json::record(), [](Client& client) { client.get<JunTuanProxy>().war_get_reward(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    game.open(kHomeWindow);
    game.network().answer(c.command, c.retval);
    answerOnceGone(c.command, [&] { c.send(game.client()); });
    EXPECT_EQ(window(), kElsewhere);
    // An assertion, because the tap below needs the popup. Closing it keeps it from being taken
    // for the next case's.
    ASSERT_TRUE(game.isVisible("get_item"));
    EXPECT_FALSE(game.isVisible("get_item/pnl_item_1"));
    game.tap("get_item/btn_close_1");
    game.wait(1);
  }
  EXPECT_EQ(game.player().juntuan.info->daily, 1);
  EXPECT_EQ(game.player().juntuan.info->war_get_reward, 1);
}

// The home screen opens the main quests and shows a gift's gains, and the settings a gift code's, on the notification
// that the reply posts: while they are current only. A late reply credits the gains and shows nothing elsewhere.
TEST_F(LateReplies, WhatAWindowShowsOnItsNotificationComesOnlyWhileItIsCurrent) {
  struct Case {
    const char* command;
    const char* from;
    std::function<void(Client&)> send;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"map.update", kHomeWindow, [](Client& client) { client.get<MapProxy>().update(); }, "quest_wnd"},
      {"reward.get", kHomeWindow, [](Client& client) { client.get<RewardProxy>().get(1); }, "get_item"},
      {"cdk.getCDK", kSetupWindow, [](Client& client) { client.get<CdkProxy>().getCDK("abc"); }, "get_item"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Read once for both rounds. Each is answered with inc_gold 10, so the last check expects 10 +
    // 10 = 20 more, the second 10 having come while the player was away.
    const auto gold = game.player().role.gold;
    // In the first round the player stays, which proves that this reply does show its part here.
    // Without that, the second round's check for absence would also pass for a misspelt name.
    game.open(c.from);
    game.network().answer(c.command, Json{{"inc_gold", 10}});
    c.send(game.client());
    game.wait(1);
    ASSERT_TRUE(game.isVisible(c.shown));
    game.tap(std::string(c.shown) + "/btn_close");
    game.wait(1);

    game.open(c.from);
    game.network().answer(c.command, Json{{"inc_gold", 10}});
    answerOnceGone(c.command, [&] { c.send(game.client()); });
    EXPECT_EQ(window(), kElsewhere);
    EXPECT_FALSE(game.isVisible(c.shown));
    EXPECT_FALSE(game.isVisible("items_list"));
    EXPECT_EQ(game.player().role.gold, gold + 20) << "credited all the same";
  }
}

// The stable, the stratagems, the bag, the activity hall, the top-up screen, the ladder and the home screen's quests
// show what these replies bring on the notification alone, so a reply that finds the player gone shows nothing.
TEST_F(LateReplies, TheirScreensShowTheGainsAndTextsOfTheseRepliesOnlyWhileCurrent) {
  // The inherit case needs the id of a horse that the player owns, both to send and as the reply's
  // target_id.
  const int mount = game.player().horse.data.front()->id();
  struct Case {
    const char* command;
    const char* from;
    Json retval;
    std::function<void(Client&)> send;
    const char* shown;
  };
  const Json gold{{"inc_gold", 10}};
  const std::vector<Case> cases = {
      {"horse.catch_horse", kHorseWindow, Json{{"catch_stamp", 1}, {"inc_gold", 10}},
       [](Client& client) { client.get<HorseProxy>().catch_horse(); }, "float_text"},
      {"horse.inherit", kHorseInheritWindow, Json{{"target_id", mount}, {"level", 20}},
       [mount](Client& client) { client.get<HorseProxy>().inherit(0, mount, 1); }, "messagebox"},
      {"mice.open_mice", kStratagemListWindow, gold,
       [](Client& client) { client.get<MiceProxy>().open_mice(MiceDraw::kOne); }, "get_item"},
      {"items.open_hezi", kBagWindow, gold, [](Client& client) { client.get<ItemsProxy>().open_hezi(1); }, "get_item"},
      {"items.open_libao", kBagWindow, gold, [](Client& client) { client.get<ItemsProxy>().open_libao(1); },
       "get_item"},
      {"items.sell", kBagWindow, gold, [](Client& client) { client.get<ItemsProxy>().sell(1, 1); }, "get_item"},
      {"items.use_danyao", kBagWindow, gold, [](Client& client) { client.get<ItemsProxy>().use_danyao(1); },
       "messagebox"},
      {"activity.lottery_on", kActivityWindow, gold,
       [](Client& client) { client.get<ActivityProxy>().lottery_on(1, 10); }, "messagebox"},
      {"hero.train_end", kActivityWindow, Json{{"list", Json::list()}, {"add_exp", 5}},
       [](Client& client) { client.get<ActivityProxy>().train_end(1, 1); }, "messagebox"},
      {"pay.get_stone", kChargeWindow, Json{{"inc_stone", 10}},
       [](Client& client) { client.get<PayProxy>().get_stone(); }, "messagebox"},
      {"pay.get_month_card", kChargeWindow, Json{{"inc_stone", 10}},
       [](Client& client) { client.get<PayProxy>().get_month_card(); }, "messagebox"},
      {"ladder_war.getReward", kLadderWarWindow, gold, [](Client& client) { client.get<LadderWarProxy>().getReward(); },
       "get_item"},
      {"quest.complete_daily", kHomeWindow, Json{{"daily_complete", "1"}, {"inc_gold", 10}},
       [](Client& client) { client.get<QuestProxy>().complete_daily(DailyQuest::kArenaFights); }, "get_item"},
      {"quest.main_get_1", kHomeWindow, Json{{"main_quest_1", "1"}, {"inc_gold", 10}},
       [](Client& client) { client.get<QuestProxy>().main_get(1, 1); }, "get_item"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    game.open(c.from);
    game.wait(1);
    game.network().answer(c.command, c.retval);
    c.send(game.client());
    // Half a second lets the reply show its part while a floating text is still up. The longer
    // wait below lets that text go, since only the two popups are closed by a tap.
    game.wait(0.5);
    ASSERT_TRUE(game.isVisible(c.shown));
    game.wait(5);
    // Which popup is up depends on the case, so each is closed only if visible. One left open
    // would fail the second round, which expects the same part to be absent.
    if (game.isVisible("get_item")) game.tap("get_item/btn_close_1");
    if (game.isVisible("messagebox")) game.tap("messagebox/btn_close");
    game.wait(1);

    game.open(c.from);
    game.wait(1);
    game.network().answer(c.command, c.retval);
    answerOnceGone(c.command, [&] { c.send(game.client()); });
    EXPECT_EQ(window(), kElsewhere);
    EXPECT_FALSE(game.isVisible(c.shown));
    EXPECT_FALSE(game.isVisible("items_list"));
  }
}

// The three commands share the juntuan_ladder window and differ in its title. It lies over the
// screen the player went to, which stays current.
TEST_F(LateReplies, TheLegionsListsShowWhereverThePlayerHasGoneAndEmptyWithoutAList) {
  game.player().juntuan.setInfo(Json{{"id", 3}, {"title", 1}});
  struct Case {
    const char* command;
    std::function<void(Client&)> send;
    const char* title;
  };
  const std::vector<Case> cases = {
      {"guild.view", [](Client& client) { client.get<JunTuanProxy>().view(3); }, "军团成员列表"},
      {"guild.fb_ladder", [](Client& client) { client.get<JunTuanProxy>().fb_ladder(); }, "伤害排行榜"},
      {"guild.power_ladder", [](Client& client) { client.get<JunTuanProxy>().power_ladder(); }, "战力排行榜"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    game.open(kHomeWindow);
    // A text where a list belongs counts as no list: the window must still open, with its title
    // but without a name row.
    game.network().answer(c.command, {{"list", "none"}});
    answerOnceGone(c.command, [&] { c.send(game.client()); });
    EXPECT_EQ(window(), kElsewhere);
    ASSERT_TRUE(game.isVisible("juntuan_ladder"));
    EXPECT_EQ(game.text("juntuan_ladder/lbl_title"), c.title);
    EXPECT_FALSE(game.isVisible("juntuan_ladder/lbl_name"));
    game.tap("juntuan_ladder/btn_close");
    game.wait(1);
  }
}

// The order of the three replies matters. A finished fight comes first with no fight window open
// and is refused with a message; a running one then opens the window; the finished one, sent again
// by the refresh button, is now taken without a message.
TEST_F(LateReplies, AWarFightOpensOnlyWhileItRunsAndAnOpenOneTakesEvenEmptyLists) {
  game.player().juntuan.setInfo(Json{{"id", 3}, {"title", 4}, {"troop_save", 1}});
  const Json member{{"guild_id", 5}, {"playerguid", 9}, {"char_name", "甲"}, {"troop_hp_all", 10}};
  const Json running{{"id", 2}, {"a_guild_name", "虎豹骑"}, {"a_list", Json::list({member})}, {"d_list", Json::list()}};
  // Besides two empty lists this brings war_get_reward, which must reach the player's legion even
  // though the fight does not open.
  const Json over{{"id", 2}, {"a_list", Json::list()}, {"d_list", Json::list()}, {"war_get_reward", 1}};
  JunTuanProxy& legion = game.get<JunTuanProxy>();

  game.network().answer("guild.getWarFightList", over);
  legion.getWarFightList(2);
  game.wait(1);
  EXPECT_FALSE(game.isVisible("juntuan_tz_fight"));
  EXPECT_EQ(game.closeMessage(), "此轮战斗已结束，请刷新军团战后再试！");
  EXPECT_EQ(game.player().juntuan.info->war_get_reward, 1);

  game.network().answer("guild.getWarFightList", running);
  answerOnceGone("guild.getWarFightList", [&] { legion.getWarFightList(2); });
  ASSERT_TRUE(game.isVisible("juntuan_tz_fight"));
  EXPECT_EQ(game.text("juntuan_tz_fight/lbl_left_name"), "虎豹骑");
  // There is one label for each listed fighter: a_list has one member and d_list none, so 1. After
  // the refresh both lists are empty and no label remains.
  EXPECT_EQ(game.findAll("juntuan_tz_fight/lbl_kill").size(), 1U);

  game.network().answer("guild.getWarFightList", over);
  game.tap("juntuan_tz_fight/btn_refresh");
  game.wait(1);
  EXPECT_TRUE(game.isVisible("juntuan_tz_fight"));
  EXPECT_FALSE(game.isVisible("messagebox"));
  EXPECT_TRUE(game.findAll("juntuan_tz_fight/lbl_kill").empty());
}

// These messages do not depend on the asking screen: the box lies over the one the player went to,
// which stays current. Reading its text also closes it, so the next case can only find its own.
TEST_F(LateReplies, TheLegionsAndTheCampsBoxesAreToldWhereverThePlayerHasGone) {
  struct Case {
    const char* command;
    Json retval;
    std::function<void(Client&)> send;
    const char* told;
  };
  const std::vector<Case> cases = {
      {"guild.apply", Json{{"apply_id", 7}, {"apply_name", "虎豹骑"}},
       [](Client& client) { client.get<JunTuanProxy>().apply(7); }, "已提交申请，请等待团长通过申请！"},
      {"guild.skillUp", Json{{"guild_skills", "1 0 0 0 0"}},
       [](Client& client) { client.get<JunTuanProxy>().skillUp(1); }, "技能升级成功！"},
      {"guild.create", Json{{"id", 9}}, [](Client& client) { client.get<JunTuanProxy>().create_guild("铁血营"); },
       "主公，军团创建成功，马上进入军团吗？"},
      {"camp.horse_catch", Json{{"gw_horse", 0}, {"bOk", 1}},
       [](Client& client) { client.get<CampProxy>().horse_catch(CampProxy::Payment::kSilver); }, "捕捉成功！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    game.open(kHomeWindow);
    game.network().answer(c.command, c.retval);
    answerOnceGone(c.command, [&] { c.send(game.client()); });
    EXPECT_EQ(window(), kElsewhere);
    EXPECT_EQ(game.closeMessage(), c.told);
    game.wait(1);
  }
  EXPECT_EQ(game.player().juntuan.apply_id, 7);
  EXPECT_EQ(game.player().role.guild_skills.text(), "1 0 0 0 0");
}

// The battle comes wherever the player is, and leads back to the legion's page that asked for it, built anew.
TEST_F(LateReplies, ALegionBattleAnsweredOnceThePlayerHasGoneLeadsBackToItsPage) {
  // The notice and the sign-in popup come up with the home screen, and signing in brings a gains
  // popup of its own. All are closed before the legion is visited.
  game.tap("notice_wnd/btn_close");
  game.tap("qiandao/btn_qiandao");
  game.until("get_item");
  game.tap("get_item/btn_close_1");
  game.wait(1);
  // No answers are prepared in this test, so the legion has to be founded in earnest before its
  // page can be loaded and its boss fought.
  game.get<JunTuanProxy>().create_guild("铁血营");
  game.until("messagebox");
  game.tap("messagebox/btn_close");
  game.get<JunTuanProxy>().getInfo();
  game.until(kLegionWindow);
  game.wait(1);
  game.tap("tab_4");
  game.wait(1);
  // Held only once the legion's page is loaded and on its fourth tab, as that is where the battle
  // must lead back to.
  game.network().hold("guild.boss");
  game.tap("btn_fight");
  game.frames(2);
  game.open(kHomeWindow);
  game.wait(1);
  game.network().release();
  game.until(kBattleWindow);
  game.until("btn_skip");
  game.tap("btn_skip");
  game.until("pnl_result/btn_close");
  game.tap("pnl_result/btn_close");
  game.until(kLegionWindow);
  game.wait(1);
  // The fight button was reached through the fourth tab, so seeing it shows that the page came
  // back on that tab. Of the next two conditions exactly one must hold: the boss has a health bar,
  // or its text says that it is dead.
  EXPECT_TRUE(game.isVisible("btn_fight"));
  // The fight has worn the boss down or killed it.
  EXPECT_NE(game.isVisible("pnl_bar/bar_hp"), game.text("pnl_item/lbl_desc") == "BOSS已死");
  // The home screen kept under the battle is whole again when the player goes back to it.
  game.tap("bottom/btn_1");
  game.until(kHomeWindow);
  game.tap("btn_legion");
  game.until(kLegionWindow);
}

}  // namespace
}  // namespace tripod
