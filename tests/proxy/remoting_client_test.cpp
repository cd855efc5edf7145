/*
 * Checks how the remoting client turns a reply's text into credited gains, a call of the handler
 * or an error box with a retry. Ordinary calls go out one at a time: a second is dropped while one
 * is awaited, and background calls pass beside it. Some tests feed raw reply text through the
 * fixture, while others enter the game and lose replies on purpose, then compare the client's
 * wealth with the server's to show that a retry does not repeat the command.
 */
#include "proxy/remoting_client.h"

#include "data/tables.h"
#include "model/account.h"
#include "model/config.h"
#include "model/role_activity.h"
#include "model/role_camp.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_issue.h"
#include "model/role_items.h"
#include "model/role_mail.h"
#include "model/role_maps.h"
#include "model/role_mice.h"
#include "model/role_quest.h"
#include "model/role_skills.h"
#include "model/role_soldier.h"
#include "model/role_troops.h"
#include "native/native.h"
#include "proxy/account_proxy.h"
#include "proxy/activity_proxy.h"
#include "proxy/cash_cow_proxy.h"
#include "proxy/horse_proxy.h"
#include "proxy/juntuan_proxy.h"
#include "proxy/mail_proxy.h"
#include "proxy/mice_proxy.h"
#include "shell/loading.h"
#include "support/game.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Remoting : public testing::Test {
 protected:
  /// Sends a call that gets this reply text, and lets the reply arrive.
  void call(const std::string& replyText, bool alwaysCallback = false) {
    game.network().answerText("test.call", replyText);
    // The handler notes reply.ok, so `handled` tells both how often it ran and with what outcome.
    // `givenUp` counts the calls that the player abandoned at the error box instead of retrying.
    remoting.doCall("test.call", {{"id", 7}}, [this](const Reply& reply) { handled.push_back(reply.ok); },
                    {.overlay = Overlay::kHint, .alwaysCallback = alwaysCallback, .onGiveUp = [this] { ++givenUp; }});
    game.wait(0.3);
  }

  Game game;
  RemotingClient& remoting = game.get<RemotingClient>();
  std::vector<bool> handled;
  int givenUp = 0;
};

TEST_F(Remoting, TheInitialLoadsFillTheModelOverHttp) {
  game.enterGame();
  std::vector<std::string> commands;
  for (const auto& request : game.network().requests()) commands.push_back(request.command);
  const auto first = std::ranges::find(commands, "config.get");
  // Guards the slice below, which would otherwise run past the end. It also catches a missing
  // config.get, as the distance is then 0. Requests sent before it are left out, and the sixteen
  // from there on must come in exactly this order.
  ASSERT_GE(commands.end() - first, 16);
  EXPECT_THAT(
      std::vector(first, first + 16),
      ElementsAre("config.get", "camp.getInfo", "hero.getList", "troops.getList", "items.getList", "horse.getList",
                  "equip.getList", "skills.getList", "soldier.getList", "activity.activity_info", "map.getInfo",
                  "mice.getList", "quest.getInfo", "reward.getInfo", "issue.get", "guild.getInfo"));

  const Player& player = game.player();
  EXPECT_EQ(player.level(), 60);
  EXPECT_EQ(player.now(), Game::kStartTime);
  EXPECT_GT(player.config.max_action_point, 0);
  EXPECT_GT(player.camp.info.level, 0);
  EXPECT_GT(player.troops.getPower(), 0);
  for (const bool empty : {player.heros.data.empty(), player.items.data.empty(), player.horse.data.empty(),
                           player.equip.data.empty(), player.skills.data.empty(), player.soldier.data.empty(),
                           player.mice.data.empty(), player.maps.info.empty(), player.quest.basic.empty()}) {
    EXPECT_FALSE(empty);
  }
  EXPECT_TRUE(player.activity.loaded);
  EXPECT_GT(player.issue.info.hero.size(), 0);
}

TEST_F(Remoting, NoSecretReachesTheLog) {
  game.enterGame();
  auto& accounts = game.get<AccountProxy>();
  const std::string token = game.client().native().tokenStore().read();
  // An empty token would spoil the search below, since every text contains the empty string.
  ASSERT_FALSE(token.empty());
  accounts.login(accounts.storedName(), "hush-0", 1);
  game.wait(0.3);
  game.network().answer("cdk.getCDK", Json::record());
  remoting.doCall("cdk.getCDK", {{"cdk", "hush-1"}, {"token", "hush-2"}, {"new_password", "hush-3"}}, {});
  game.wait(0.3);

  // First proves that the requests did carry the token and the key, so that their absence from the
  // log means something. The other secrets share the prefix "hush", so one search covers all four.
  EXPECT_EQ(game.network().lastBody("account.login")["token"].toText(), token);
  EXPECT_EQ(game.network().lastBody("cdk.getCDK")["auth_key"].toText(), game.player().account.auth_key);
  const std::string log = join(game.logLines(), "\n");
  for (const std::string& secret : {std::string("hush"), token, game.player().account.auth_key}) {
    EXPECT_THAT(log, Not(HasSubstr(secret)));
  }
}

TEST_F(Remoting, ErrorsAreShownAndSkipTheHandler) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"error": {"code": 987654, "msg": "维护中"}})", "维护中"},
      {R"({"error": {"code": 987654}})", "未知错误！(987654)"},
      {R"({"error": {"code": 987654, "msg": ""}})", "未知错误！(987654)"},
      {R"({"error": {"code": "1", "msg": "维护中"}})", "服务器繁忙，请稍后再试！"},
      {R"({"error": {"code": 0}, "retval": {"errorno": 202}})", "帐号或密码错误！"},
      {R"({"error": {"code": 0}, "retval": {"errorno": "4", "inc_gold": 5}})", "未知错误！"},
      {"", "主公，网络连接失败，请稍后再试！"},
      {"null", "主公，网络连接失败，请稍后再试！"},
      {"{\"retval\": \"\xff", "主公，网络连接失败，请稍后再试！"},
  };
  // Each box is closed without a retry, which counts as giving up, so nine cases give nine. The
  // handler is not called, and the inc_gold of 5 that came with errorno "4" is not credited.
  for (const auto& [replyText, message] : cases) {
    call(replyText);
    EXPECT_EQ(game.closeMessage(), message);
  }
  EXPECT_THAT(handled, testing::IsEmpty());
  EXPECT_EQ(givenUp, std::ssize(cases));
  EXPECT_EQ(game.player().role.gold, 0);
}

// With alwaysCallback an empty reply reaches the handler as a failure. Error 1007 brings up the
// box with the top-up button instead and leaves the handler out, so `handled` still has just the
// one entry.
TEST_F(Remoting, AlwaysCallbackHearsOfErrorsButNotOfTheTopUpOffer) {
  call("", true);
  game.closeMessage();
  call(R"({"error": {"code": 0}, "retval": {"errorno": 1007}})", true);
  EXPECT_EQ(game.find("ImageView_9305").image(), "btn_text_charge.png");
  EXPECT_THAT(handled, ElementsAre(false));
}

// Without an error record the errorno of 9 is not looked at: the call succeeds, and the gain is
// credited although it came as text.
TEST_F(Remoting, AReplyWithoutErrorIsASuccessWhoseGainsComeFirst) {
  call(R"({"retval": {"errorno": 9, "inc_gold": "500"}})");
  EXPECT_THAT(handled, ElementsAre(true));
  EXPECT_EQ(game.player().role.gold, 500);
  EXPECT_FALSE(game.get<Loading>().display());
}

// What decodes but is no record names no error: the handler has it, without a result, and no box offers a retry.
TEST_F(Remoting, AReplyThatIsNoRecordIsASuccessWithoutAResult) {
  for (const char* replyText : {"[]", "[1, 2]", "5", R"("text")"}) {
    SCOPED_TRACE(replyText);
    handled.clear();
    call(replyText);
    EXPECT_THAT(handled, ElementsAre(true));
    EXPECT_FALSE(game.isVisible("messagebox"));
    EXPECT_FALSE(game.get<Loading>().display());
  }
  EXPECT_EQ(givenUp, 0);
  EXPECT_EQ(game.player().role.gold, 0);
}

// While the first call's error box is open, another call goes out. The button must still resend
// the first one with its id of 7, and retrying does not count as giving up.
TEST_F(Remoting, TheRetrySendsItsOwnCallAgain) {
  call("");
  game.network().answer("test.other", Json::record());
  remoting.doCall("test.other", {}, {});
  game.network().answer("test.call", Json::record());
  game.tap("btn_ok");

  EXPECT_EQ(game.network().count("test.other"), 1);
  EXPECT_EQ(game.network().lastBody("test.call")["id"].toInt(), 7);
  EXPECT_THAT(handled, ElementsAre(true));
  EXPECT_EQ(givenUp, 0);
}

TEST_F(Remoting, ARetryAfterALostReplyIsAnsweredWithoutDoingTheCommandAgain) {
  game.enterGame();
  bool lost = false;
  // Blanks the first cash_cow.get reply only: exchange returns the old false once and true from
  // then on. The server has done the command by the time its reply is lost, which the count of 1
  // below confirms.
  game.network().setFilter([&](const Network::Request& request, const std::string& text) {
    return request.command == "cash_cow.get" && !std::exchange(lost, true) ? std::string() : text;
  });
  const auto shake = [this] {
    remoting.doCall("cash_cow.get", {}, [this](const Reply& reply) { handled.push_back(reply.ok); });
  };
  const auto shakenOnTheServer = [this] {
    std::pair<Amount, Amount> state;
    game.realm().editCharacter([&](const realm::Character& me) {
      state = {me.role()["stone"], me.role()["cash_cow_times"]};
    });
    return state;
  };
  shake();
  game.wait(0.3);
  EXPECT_EQ(shakenOnTheServer().second, 1);
  game.tap("btn_ok");
  game.wait(0.3);
  EXPECT_THAT(handled, ElementsAre(true));
  EXPECT_EQ(shakenOnTheServer(), (std::pair<Amount, Amount>(game.player().role.stone, 1)));

  // The same body sent afresh is a second shake.
  shake();
  game.wait(0.3);
  // The count is now 2, so the server tells a retry from a new call by something other than the
  // command and its body, which were the same.
  EXPECT_EQ(shakenOnTheServer(), (std::pair<Amount, Amount>(game.player().role.stone, 2)));
}

TEST_F(Remoting, EachCommandWhoseReplyIsLostIsDoneOnceAndShownAsTheServerDidIt) {
  game.enterGame();
  const auto wealthOnTheServer = [this] {
    std::pair<Amount, Amount> held;
    game.realm().editCharacter([&](const realm::Character& me) { held = {me.role()["gold"], me.role()["stone"]}; });
    return held;
  };
  int mount = 0;
  game.realm().editCharacter([&](const realm::Character& me) {
    // Clears the later genius slots of each horse whose kind allows at least two, so that
    // horse.open has something to open. `mount` ends as the last such horse, and 0 would mean
    // there was none.
    for (const realm::Record& each : me.horses().children()) {
      if (game.tables().BasicHorse[each["horse_id"]].genius_max < 2) continue;
      each.set({{"genius2", ""}, {"genius3", ""}, {"genius4", ""}});
      mount = static_cast<int>(each["id"]);
    }
  });
  ASSERT_NE(mount, 0);
  // The legion must exist before the first case below can act in it.
  remoting.doCall("guild.create", {{"icon", 1}, {"guild_name", "铁血营"}}, {});
  game.wait(0.3);

  struct Case {
    const char* command;
    std::function<void()> send;
  };
  const std::vector<Case> cases{
      {"guild.shangxiang", [this] { game.get<JunTuanProxy>().shangxiang(3); }},
      {"horse.open", [&] { game.get<HorseProxy>().open(mount); }},
      {"horse.refresh", [this] { game.get<HorseProxy>().refresh(); }},
      {"activity.call_hero", [this] { game.get<ActivityProxy>().call_hero(); }},
      {"mice.open_mice", [this] { game.get<MiceProxy>().open_mice(MiceDraw::kOne); }},
      {"cash_cow.get", [this] { game.get<CashCowProxy>().get(false, [](const auto&) {}); }},
  };
  std::string losing;
  game.network().setFilter([&](const Network::Request& request, const std::string& text) {
    // Loses one reply of the named command: the comma expression clears the name before it returns
    // the empty text, so the retry's reply gets through.
    return request.command == losing ? (losing.clear(), std::string()) : text;
  });
  for (const Case& each : cases) {
    losing = each.command;
    each.send();
    game.wait(0.3);
    EXPECT_EQ(game.network().count(each.command), 1) << each.command;
    game.tap("btn_ok");
    game.wait(1);
    EXPECT_EQ(game.network().count(each.command), 2) << each.command;
    // Two requests went out, but the command may count once. Had the server acted twice, or the
    // client missed the result, the two sides' gold or stone would differ.
    EXPECT_EQ(wealthOnTheServer(), std::pair(game.player().role.gold, game.player().role.stone)) << each.command;
    while (game.isVisible("btn_ok")) game.tap("btn_ok");
    game.wait(1);
  }

  // A claim that the server had paid shows what it paid.
  game.get<MailProxy>().getList();
  game.wait(0.3);
  ASSERT_FALSE(game.player().mail.list.empty());
  // A copy, so that the id stays valid whatever the claim does to the list.
  const Mail mail = game.player().mail.list.front();
  losing = "mail.getReward";
  game.get<MailProxy>().getReward(mail.id);
  game.wait(0.3);
  game.tap("btn_ok");
  game.wait(1);
  EXPECT_EQ(wealthOnTheServer(), std::pair(game.player().role.gold, game.player().role.stone));
  EXPECT_TRUE(game.isVisible("get_item") || game.isVisible("item_list"));
  EXPECT_FALSE(game.isVisible("messagebox"));
}

// A reply with no error record succeeds, but one that has the record without a code does not: its
// message is shown and the handler is skipped.
TEST_F(Remoting, AnErrorWithoutACodeIsNoSuccess) {
  call(R"({"error": {"msg": "维护中"}, "retval": {"inc_gold": 5}})");
  EXPECT_EQ(game.closeMessage(), "维护中");
  EXPECT_THAT(handled, ElementsAre());
}

// The line is free at logout, while the reply is still held. When it does arrive, it neither
// credits its gold nor reaches the handler.
TEST_F(Remoting, ALogoutDropsLateRepliesAndFreesTheLine) {
  game.network().hold("test.call");
  call(R"({"retval": {"inc_gold": 5}})");
  game.client().signals().emit(LoggedOut{});
  EXPECT_FALSE(remoting.isBusy());

  game.network().release();
  game.wait(0.3);
  EXPECT_THAT(handled, ElementsAre());
  EXPECT_EQ(game.player().role.gold, 0);
}

// The held call keeps the line busy. The second never reaches the network and must not leave its
// loading overlay up, as no reply would come to take it down.
TEST_F(Remoting, ASecondCallIsDroppedWithoutItsOverlayWhileBackgroundCallsGoOut) {
  game.network().hold("test.slow");
  game.network().answer("test.slow", Json::record());
  ASSERT_TRUE(remoting.doCall("test.slow", {}, {}));
  call("{}");
  EXPECT_EQ(game.network().count("test.call"), 0);
  EXPECT_FALSE(game.get<Loading>().display());

  game.network().answer("test.quiet", {{"errorno", 4}, {"inc_gold", 5}});
  remoting.doCallInBackground("test.quiet", {}, [this](const Reply& reply) { handled.push_back(reply.ok); });
  game.wait(0.3);
  // The background handler hears of the error without asking for it, and no box appears. Its reply
  // does not free the line, which still belongs to the held call.
  EXPECT_THAT(handled, ElementsAre(false));
  EXPECT_FALSE(game.isVisible("messagebox"));
  EXPECT_TRUE(remoting.isBusy());
}

}  // namespace
}  // namespace tripod
