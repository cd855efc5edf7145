/*
 * Tests the home screen and the settings. Rules such as the sign-in run, the gifts and the quest
 * dots are called directly on the player model, while the windows are opened and read through the
 * running game. The Home fixture enters the game once per test and keeps a reference to the
 * player, so a test can change the model and then open the screen that draws it. Replies are
 * queued on the network before the step that asks for them.
 */
#include "support/home.h"
#include "data/hero_rows.h"
#include "data/quest_rows.h"
#include "data/reward_rows.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "engine/widgets/widget.h"
#include "features/home/rules.h"
#include "model/account.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/gifts.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_juntuan.h"
#include "model/role_mail.h"
#include "model/role_quest.h"
#include "model/role_reward.h"
#include "proxy/chatroom_proxy.h"
#include "support/game.h"
#include "support/popups.h"

namespace tripod {
namespace {

Json chatLine(int index, const char* content) {
  return {{"index", index}, {"channel", 1}, {"name", "孙文台"}, {"content", content}};
}

class Home : public testing::Test {
 protected:
  Home() { game.enterGame(); }

  Game game;
  // Bound to the player inside game, so game has to be declared above it to be constructed first.
  Player& player = game.player();
};

TEST_F(Home, AsksForTheSignInOnceADayAndEndsTheRunAfterAMissedDay) {
  const Seconds today = midnightOf(player.now());
  const struct {
    Seconds stamp;
    bool due;
    int days;
  } cases[] = {{0, true, 0}, {today, false, 3}, {today - 1, true, 3}, {today - 24 * kSecondsPerHour - 1, true, 0}};
  // Midnight itself counts as today, so nothing is due. One second earlier is yesterday: a sign-in
  // is due and the run of 3 goes on. One second before yesterday's midnight means a day was
  // missed, and the run drops to 0.
  for (const auto& [stamp, due, days] : cases) {
    player.role.sign_in_stamp = stamp;
    // Set again in each round, because checkSignIn() itself resets the run.
    player.role.sign_in_day = 3;
    EXPECT_EQ(checkSignIn(player), due) << stamp;
    EXPECT_EQ(player.role.sign_in_day, days) << stamp;
  }
}

TEST_F(Home, TheSignInListMarksTheRunAndCountsACompleteOneAsFresh) {
  openQuietHome(game);
  player.role.sign_in_stamp -= kSecondsPerDay;
  player.role.sign_in_day = 5;
  game.open("main");
  game.until("qiandao");
  // Two labels joined: 5 days done and 7 - 5 = 2 to go.
  EXPECT_EQ(game.text("lbl_days") + game.text("lbl_days_1"), "52");
  EXPECT_EQ(game.findAll("qiandao/lbl_name").back()->text(), "签到7天");
  EXPECT_TRUE(game.isVisible("img_isget"));

  game.network().answer("activity.daily", Json::record());
  game.wait(0.3);
  game.tap("btn_qiandao");
  // A run of 7 is complete, so the list starts over with 0 done and 7 to go, and no day carries
  // the mark.
  player.role.sign_in_day = 7;
  game.open("main");
  game.until("qiandao");
  EXPECT_EQ(game.text("lbl_days") + game.text("lbl_days_1"), "07");
  EXPECT_FALSE(game.isVisible("img_isget"));
}

TEST_F(Home, TheAnnouncementLiesOverTheSignInEvenWhenItComesAtOnce) {
  game.network().answer("notice.get", {{"notice", Json::list({"开服"})}});
  player.role.sign_in_stamp = player.now() - kSecondsPerDay;
  // The smallest int must not leak into the labels: it shows as 0 days done and 7 to go.
  player.role.sign_in_day = std::numeric_limits<int>::min();
  game.open("main");
  game.wait(0.5);
  // The notice can be closed first only if it lies on top. The sign-in button has to be reachable
  // once it is gone.
  game.tap("notice_wnd/btn_close");
  EXPECT_TRUE(game.canTap("btn_qiandao"));
  EXPECT_EQ(game.text("lbl_days") + game.text("lbl_days_1"), "07");
}

TEST_F(Home, EntriesThatLeadNowhereYetSaySo) {
  openQuietHome(game);
  for (const char* entry : {"btn_harbour"}) {
    // Touches the spot on the screen where the entry lies instead of tapping the widget by name.
    game.touch(game.find(entry).worldBox().center());
    game.wait(0.1);
    EXPECT_EQ(game.text("float_text"), "即将开启") << entry;
    game.wait(2);
  }
}

TEST_F(Home, OffersAnOpeningGiftForEachHalfOfADay) {
  player.config.open_time = player.now() + kSecondsPerDay;
  // A reference into the model, so the assignments below change the claim that openingGiftNow()
  // reads.
  Seconds& lastClaim = player.reward.getRewardByCatalog(static_cast<int>(Catalog::kOpening)).data;
  lastClaim = player.now() - kSecondsPerHour;
  EXPECT_FALSE(openingGiftNow(player));
  game.skipTime(2 * kSecondsPerHour);
  // Three hours after the claim are enough here, so what counts is the half of the day and not
  // twelve hours since the claim. Eleven hours after the next claim are still too few, and twelve
  // suffice.
  EXPECT_TRUE(openingGiftNow(player));
  lastClaim = player.now();
  game.skipTime(11 * kSecondsPerHour);
  EXPECT_FALSE(openingGiftNow(player));
  game.skipTime(kSecondsPerHour);
  EXPECT_TRUE(openingGiftNow(player));
  // The gift belongs to the time before the opening and ends as soon as the clock reaches
  // open_time.
  player.config.open_time = player.now();
  EXPECT_FALSE(openingGiftNow(player));
}

TEST_F(Home, TheOnlineGiftCountsDownAndTheColumnClosesUp) {
  const auto& gifts = game.tables().BasicRewards[static_cast<int>(Catalog::kOnline)];
  // With the opening gift out of the way, the online gift takes the top place in the column, at y
  // 604.
  player.config.open_time = 0;
  openQuietHome(game);
  EXPECT_FALSE(game.isVisible("btn_open"));
  EXPECT_EQ(game.find("btn_online_gift").position().y, 604);
  game.tap("btn_online_gift");
  // The tap came during the countdown, so no request may go out.
  EXPECT_EQ(game.network().count("reward.get"), 0);

  game.until("btn_online_gift/img_tips");
  EXPECT_EQ(game.text("lbl_time"), "可领取");
  // One digit per gift, all set, says that none is left. The button therefore disappears and the
  // next one moves up to 604.
  game.network().answer("reward.get", {{"catalog", "2"}, {"status", std::string(gifts.size(), '1')}, {"inc_stone", 5}});
  game.tap("btn_online_gift");
  // The rows count from 1, so this is the first gift.
  EXPECT_EQ(game.network().lastBody("reward.get")["id"].toInt(), gifts[1].id);
  EXPECT_TRUE(game.isVisible("get_item"));
  EXPECT_EQ(game.text("lbl_stone"), std::to_string(player.role.stone));
  EXPECT_FALSE(game.isVisible("btn_online_gift"));
  EXPECT_EQ(game.find("btn_time_limit").position().y, 604);
}

TEST_F(Home, AnOnlineGiftClaimedOnTheWayOutStillStartsTheNextCountFromNought) {
  const auto& gifts = game.tables().BasicRewards[static_cast<int>(Catalog::kOnline)];
  player.config.open_time = 0;
  openQuietHome(game);
  game.until("btn_online_gift/img_tips");
  std::string claimed(gifts.size(), '0');
  // Only the first gift is marked as taken, so the second is the next to count down.
  claimed[0] = '1';
  game.network().answer("reward.get", {{"catalog", 2}, {"status", claimed}, {"inc_stone", 5}});
  // Holding the reply lets the player leave for another window before it arrives.
  game.network().hold("reward.get");
  const auto stones = game.player().role.stone;
  game.tap("btn_online_gift");
  game.open("equipment_list");
  game.network().release();
  game.wait(1);
  EXPECT_FALSE(showsGains(game)) << "the home screen shows the gains while it is current only";
  // The stones reach the model even though no popup shows them.
  EXPECT_EQ(game.player().role.stone, stones + 5);
  openQuietHome(game);
  // The requirement is in minutes, and one second has passed when the label is read. If it were 5,
  // the count would stand at 5 * 60 - 1 = 299 seconds.
  EXPECT_EQ(game.text("lbl_time"), numberToTime(gifts[2].require * 60 - 1));
}

TEST_F(Home, PigeonsFlyMirroredFromTheLeftOfTheTownOutToTheRight) {
  openQuietHome(game);
  int seen = 0;
  // Walks the whole node tree and calls itself for children, which is why it needs a named
  // function type and captures by reference.
  const std::function<void(const Node&)> check = [&](const Node& node) {
    for (const auto& child : node.children()) {
      if (child->name() != "pigeon") {
        check(*child);
        continue;
      }
      ++seen;
      const Vec2 at = child->position();
      // A negative x scale turns the picture round, and the next check makes sure its proportions
      // are kept.
      EXPECT_LT(child->scale().x, 0) << "mirrored";
      EXPECT_DOUBLE_EQ(-child->scale().x, child->scale().y);
      EXPECT_TRUE(at.x >= 150 && at.x <= 800 && at.y >= 400 && at.y <= 800) << at.x << ", " << at.y;
    }
  };
  // Looks twenty times, every 30 frames over 600 frames. A pigeon in flight may be seen more than
  // once, so seen counts sightings.
  for (int frame = 0; frame < 10 * 60; frame += 30) {
    game.frames(30);
    check(game.client().stage().root());
  }
  // Without this, the checks inside the walk could pass by never being run.
  EXPECT_GT(seen, 0);
}

TEST_F(Home, QuestDotsShowOnlyWhatCanBeClaimed) {
  QuestInfo& info = player.quest.info;
  // Progress equal to the requirement with the claim flag still 0: finished but not collected.
  info.daily_quest = {game.tables().BasicQuestDaily[1].require};
  info.daily_complete = FlagString("0");
  EXPECT_TRUE(hasDailyQuestToClaim(player));
  info.daily_complete.set(1);
  EXPECT_FALSE(hasDailyQuestToClaim(player));

  for (int kind = 1; kind <= player.quest.basic.size(); ++kind) {
    // Puts each kind of main quest at the end of its list, so none has anything to offer. The
    // first kind is then set back to its first quest.
    info.main_quest_1.set(kind, std::ssize(player.quest.basic[kind]));
  }
  EXPECT_FALSE(hasMainQuestToClaim(player));
  info.main_quest_1.set(1, 1);
  // The quest is met one below its requirement. If that were 5, map 3 would not be enough and map
  // 4 would be.
  player.role.map = static_cast<int>(player.quest.basic[1][1]->require) - 2;
  EXPECT_FALSE(hasMainQuestToClaim(player));
  ++player.role.map;
  EXPECT_TRUE(hasMainQuestToClaim(player));
}

TEST_F(Home, StaysQuietDuringTheGuideAndKeepsLockedBuildingsShut) {
  // The guide is still running, so the home screen must not ask for notices or mail. Level 2 is
  // one short of what the ring building needs.
  player.role.help_nav_step = 1;
  player.heros.getPlayer()->data.level = 2;
  game.open("main");
  game.tap("btn_ring");
  EXPECT_EQ(game.text("float_text"), "角色等级3开放");
  // Counts cannot be negative, so a sum of 0 means that neither request was sent.
  EXPECT_EQ(game.network().count("notice.get") + game.network().count("mail.getList"), 0);
  EXPECT_FALSE(game.isVisible("main/img_tips"));
}

TEST_F(Home, ALevelWithoutExperienceShowsZeroAndTheReportEscapesNames) {
  player.heros.getPlayer()->data.level = 100'000;
  // Experience is set although the level has no requirement to divide it by; the label must still
  // be a plain 0.00%.
  player.heros.getPlayer()->data.exp = 5;
  openQuietHome(game);
  EXPECT_EQ(game.text("lbl_exp"), "0.00%");

  // Replaces the whole role. The level is not part of it and still comes from the lord, hence
  // 100000 in the report.
  player.role = {.guid = 9, .char_name = "a'b\\", .vip = 2, .stone = 40};
  player.account.realm = {.id = 3, .name = "桃园"};
  EXPECT_EQ(roleReport(player), R"({'guid':9, 'char_name':'a\'b\\', 'level': 100000, 'serverName':'桃园', )"
                                R"('serverId': 3, 'stone': 40, 'vip': 2})");
}

TEST_F(Home, TheTickerShowsEachChatLineOnceAndPollsOnlyWhileTheScreenLives) {
  Network& network = game.network();
  player.juntuan.info = LegionInfo{.id = 4};
  network.answer("chatroom.read", {{"index", 2}, {"retval", Json::list({chatLine(1, "一"), chatLine(2, "二")})}});
  network.answer("chatroom.read", {{"kicked", "1"}, {"retval", Json::list({chatLine(2, "二"), chatLine(3, "三")})}});
  network.answerText("chatroom.read", "");
  openQuietHome(game);
  EXPECT_EQ(network.lastBody("chatroom.read")["guild"], 4);
  game.wait(6);
  EXPECT_EQ(game.text("sv_chatroom/lbl_text1"), "[孙文台]:二");
  game.wait(15);
  EXPECT_EQ(game.text("sv_chatroom/lbl_text2"), "[孙文台]:三");
  EXPECT_EQ(game.get<ChatroomProxy>().chat_list().size(), 3U);
  // The second reply brought no index, so the 2 from the first is sent again. Being kicked has
  // cleared the legion, so guild is now 0.
  EXPECT_EQ(network.lastBody("chatroom.read")["index"], 2);
  EXPECT_EQ(network.lastBody("chatroom.read")["guild"], 0);

  game.tap("sv_buttons_2/btn_8");
  game.wait(11);
  // Time passes on another window and the count stays at 3, so polling has stopped with the home
  // screen.
  EXPECT_EQ(network.count("chatroom.read"), 3);
  game.tap("btn_quit");
  // Quitting empties the chat, and the next login reads from index 0 again, so no lines carry over
  // between logins.
  EXPECT_TRUE(game.get<ChatroomProxy>().chat_list().empty());
  game.login();
  EXPECT_EQ(network.lastBody("chatroom.read")["index"], 0);
}

TEST_F(Home, AWaitingMailLightsTheDotAndSortsFirst) {
  // Mail 2 is the oldest but holds an unclaimed reward, so it comes first. Mails 1 and 3 have the
  // same stamp, and there the higher id goes ahead: 2, 3, 1.
  const Json mailbox{{"list", Json::list({{{"id", 1}, {"stamp_1", 9}},
                                          {{"id", 2}, {"stamp_1", "1"}, {"reward", "5 0 0 0 0 0"}, {"get", "0"}},
                                          {{"id", 3}, {"stamp_1", 9}}})}};
  game.network().answer("mail.getList", mailbox);
  game.network().answer("mail.getList", mailbox);
  openQuietHome(game);
  game.until("btn_mail/img_tips");
  game.tap("btn_mail");
  using testing::Field;
  EXPECT_THAT(player.mail.list, testing::ElementsAre(Field(&Mail::id, 2), Field(&Mail::id, 3), Field(&Mail::id, 1)));
}

TEST(HomeEntry, LetsGoOfTheLogoAndTheStartScreen) {
  Game game;
  Pictures& pictures = game.client().stage().pictures();
  const char* const startUp[] = {"images/logo.png", "images/bg_game_enter.png", "images/game_enter_cloud.png",
                                 "images/game_enter_branch.png", "images/game_title.png"};
  game.start();
  game.until("game_enter");
  // Checked before the login as well, or the later check would also pass for pictures that were
  // never loaded.
  for (const char* name : startUp) EXPECT_TRUE(pictures.holds(name)) << name;
  game.login();
  ASSERT_EQ(game.window(), "main");
  for (const char* name : startUp) EXPECT_FALSE(pictures.holds(name)) << name;
}

TEST(Settings, HideWhatTheChannelOrTheServerDoesNotOffer) {
  Game game(Lord::kVeteran, {.native = {.serverUrl = "", .channel = "uc"}});
  game.enterGame();
  // Given as a string, this setting leaves btn_quit in place; the same value as a number, further
  // down, takes it away.
  game.player().loadConfig({{"user_center", "1"}});
  game.open("setup");
  EXPECT_FALSE(game.isVisible("btn_feedback"));
  EXPECT_TRUE(game.canTap("btn_quit"));
  EXPECT_FALSE(game.isVisible("setup/pnl_title_bar/btn_back")) << "the bottom bar leads away";

  // Leaves the settings so that the next open draws them with the new configuration.
  game.open("main");
  game.player().loadConfig({{"user_center", 1}});
  game.open("setup");
  EXPECT_FALSE(game.isVisible("btn_quit"));
}

TEST(Settings, TheUserCentreNamesTheChannelInWords) {
  Game game(Lord::kVeteran);
  game.enterGame("setup");
  game.tap("btn_usercenter");
  game.until("platform_dialog");
  // The channel appears as a readable word and not as its identifier.
  EXPECT_EQ(game.text("platform_dialog/lbl_msg"), "帐号：" + game.player().account.username + "\n渠道：本地");
}

}  // namespace
}  // namespace tripod
