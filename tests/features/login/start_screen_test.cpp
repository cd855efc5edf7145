/*
 * Leads the client from the splash screen over the announcement, login and choice of realm to the
 * creation of a lord, with failures put in its way at each step. Most tests register a guest
 * account first and then restart, because the stored account, token and realm decide what happens
 * at the next arrival. Scripted answers and refusals stand in for the next reply to a command;
 * after them the real test server answers again.
 */
#include "engine/user_defaults.h"
#include "engine/widgets/text_field.h"
#include "proxy/account_proxy.h"
#include "proxy/role_proxy.h"
#include "support/game.h"

namespace tripod {
namespace {

// Shares one game and the steps up to the login among the tests.
class StartScreen : public testing::Test {
 protected:
  // The announcement lies over the screen and has to be closed first. A test without an
  // announcement therefore opens the screen itself.
  void arrive() {
    game.open("game_enter");
    game.tap("notice_wnd/btn_close");
  }

  // A restart keeps what the client has stored but starts the network's counts afresh, so a count
  // of 0 afterwards means that nothing was sent since then.
  void arriveAgain() {
    game.restart();
    arrive();
  }

  /// Returns the generated password.
  std::string registerByOneKey() {
    arrive();
    game.tap("btn_register_1key");
    game.wait(0.3);
    // The password is generated and shown in plain text in the popup, so it has to be read before
    // OK closes it.
    std::string password = static_cast<TextField&>(game.find("register/tf_password")).shownText();
    game.tap("register/btn_ok");
    return password;
  }

  Json lastLogin() const { return game.network().lastBody("account.login"); }

  Game game;
};

TEST(Splash, TheChannelDecidesTheLogoAndItsPlace) {
  const std::tuple<const char*, const char*, double> cases[] = {{"local", "images/logo.png", 3},
                                                                {"downjoy", "images/downjoy_logo.png", 3},
                                                                {"baidu", "images/baidu_logo.png", 1}};
  for (const auto& [channel, logo, shownAt] : cases) {
    Game game(Lord::kNewcomer, {.native = {.serverUrl = "", .channel = channel}});
    game.start();
    game.wait(shownAt);
    EXPECT_EQ(game.find("img_logo").image(), logo);
    // Whatever moment the logo was checked at, this brings the clock to 3.9 seconds: a wait of 0.9
    // after 3, or of 2.9 after 1. The splash must still be up then and gone by 4.1.
    game.wait(3.9 - shownAt);
    EXPECT_EQ(game.window(), "splash");
    game.wait(0.2);
    EXPECT_EQ(game.window(), "game_enter");
  }
}

// The popup is displayed until it has closed, and a showing asked for till then is ignored: the account button opens
// it.
TEST_F(StartScreen, ARefusalWhileTheLoginPopupClosesLeavesItToTheAccountButton) {
  const std::string password = registerByOneKey();
  game.tap("btn_change_account");
  game.type("tf_password", "wrong");
  EXPECT_EQ(static_cast<TextField&>(game.find("tf_password")).shownText().find("wrong"), std::string::npos);
  game.tap("btn_login");
  // Typing a password gives up the stored token, so the request goes out without one.
  EXPECT_EQ(lastLogin()["token"], "");
  game.closeMessage();
  EXPECT_FALSE(game.isVisible("login"));

  game.tap("btn_change_account");
  game.type("tf_password", password);
  game.tap("btn_login");
  EXPECT_FALSE(game.isVisible("messagebox"));

  // The touch at the last showing must not cost the token at this one.
  game.tap("btn_change_account");
  // Nothing is typed this time, so the login has to rely on the token stored by the last one.
  game.tap("btn_login");
  EXPECT_EQ(lastLogin()["password"], "***");
  EXPECT_NE(lastLogin()["token"], "");
  EXPECT_FALSE(game.isVisible("messagebox"));
}

TEST_F(StartScreen, OnlyASavedLoginRunsByItselfAndAPlainTokenIsMovedToSafety) {
  registerByOneKey();
  auto& tokens = game.client().native().tokenStore();
  // Sets the scene by moving the token out of the token store into the plain settings. The next
  // start must log in with it and clear it from there.
  game.client().defaults().set("token", tokens.read());
  tokens.erase();
  arriveAgain();
  EXPECT_EQ(game.text("lbl_server_name"), "桃园结义");
  EXPECT_EQ(lastLogin()["save"], "1");
  EXPECT_EQ(game.client().defaults().get("token"), "");

  game.tap("btn_change_account");
  // Unticks the box, so this login is not to be repeated by itself. The account name is still
  // filled in at the next start.
  game.tap("cb_save");
  game.tap("btn_login");
  arriveAgain();
  EXPECT_EQ(game.network().count("account.login"), 0);
  EXPECT_EQ(game.text("login/tf_username"), "guest0001");
  game.tap("btn_login");
  EXPECT_TRUE(game.isVisible("messagebox")) << "an unsaved login must ask for the password";
}

TEST_F(StartScreen, ATokenOrNameTooLongToStoreIsNotKept) {
  registerByOneKey();
  game.restart();
  // The login itself succeeds and its name is shown for this session, but neither the name nor the
  // token may survive the restart. The guest login stored before must not come back in their place
  // either.
  const std::string longName(65, 'a');
  game.network().answer("account.login", {{"errorno", 0},
                                          {"sig_uid", 5},
                                          {"auth_key", "k"},
                                          {"username", longName},
                                          {"token", std::string(2'000'000, 't')}});
  arrive();
  EXPECT_EQ(game.text("lbl_account"), longName);
  game.restart();
  arrive();
  EXPECT_EQ(game.network().count("account.login"), 0) << "no stored name, no automatic login";
  EXPECT_TRUE(game.isVisible("login"));
  EXPECT_EQ(game.client().native().tokenStore().read(), "");
}

TEST_F(StartScreen, FormsCheckTheirFieldsBeforeSending) {
  const std::string password = registerByOneKey();
  // Returns the text of the message and closes it, so the next field can be filled in.
  const auto complaint = [&](const char* button) {
    game.tap(button);
    return game.closeMessage();
  };
  game.tap("btn_change_account");
  game.tap("login/btn_register");
  EXPECT_EQ(complaint("register/btn_register"), "请输入帐号！");
  game.type("tf_username", "liubei");
  game.type("tf_password", "a");
  // Two passwords that differ get the same complaint as a missing one.
  game.type("tf_password_2", "b");
  EXPECT_EQ(complaint("register/btn_register"), "请输入密码！");
  game.tap("register/btn_cancel");

  game.tap("btn_change_account");
  game.tap("btn_reset_passwd");
  game.type("tf_username", "guest0001");
  EXPECT_EQ(complaint("btn_ok"), "请输入旧密码！");
  // The fields keep their contents after a complaint, so each attempt adds just what the last one
  // lacked: first the old password, then the new one, then its repetition.
  game.type("tf_password_old", password);
  game.type("tf_password", "new");
  EXPECT_EQ(complaint("btn_ok"), "请输入新密码！");
  game.type("tf_password_2", "new");
  EXPECT_EQ(complaint("btn_ok"), "密码修改成功！");
  EXPECT_FALSE(game.isVisible("reset_password"));
}

// The announcement closes by its own button, the realm list by a choice or by its header: neither has a corner button.
TEST_F(StartScreen, TheAnnouncementAndTheRealmListCloseOnlyByTheirOwnWays) {
  game.open("game_enter");
  EXPECT_FALSE(game.isVisible("notice_wnd/btn_close_1"));
  game.tap("notice_wnd/btn_close");
  game.tap("btn_register_1key");
  game.wait(0.3);
  game.tap("register/btn_ok");
  game.tap("btn_change_server");
  game.wait(0.1);
  EXPECT_FALSE(game.isVisible("realm_list/btn_close"));
  // This is the header of the list.
  game.tap("realm_list/ImageView_202989");
  EXPECT_FALSE(game.isVisible("realm_list"));
}

TEST_F(StartScreen, TheLastRealmIsPreselectedAndTheMovieShowsOncePerRealm) {
  registerByOneKey();
  // Returns the window that the start button leads to.
  const auto startOn = [&](const char* row) {
    game.tap("btn_change_server");
    game.tap(row);
    game.tap("btn_start");
    return game.window();
  };
  EXPECT_EQ(startOn("pnl_realm[2]"), "movie");
  arriveAgain();
  EXPECT_EQ(game.text("lbl_server_name"), "群雄逐鹿");
  // The movie has been seen in the second realm, so the same start now goes straight to character
  // creation. The first realm keeps its own record and still shows it.
  EXPECT_EQ(startOn("pnl_realm[2]"), "create_role");
  arriveAgain();
  EXPECT_EQ(startOn("pnl_realm[1]"), "movie");
}

TEST_F(StartScreen, ARealmAddressMustBeAHostAndPort) {
  registerByOneKey();
  // In turn: nothing at all, a path and query without a port, a user part, a path after the port,
  // and a colon without a port. Each must be turned down before the login to the realm is sent.
  for (const char* ip : {"", "evil.example/x?", "a@b", "host:80/x", "host:"}) {
    game.restart();
    game.network().answer("realm.getList", Json::list({Json{{"id", 1}, {"name", "坏"}, {"ip", ip}}}));
    arrive();
    game.tap("btn_start");
    EXPECT_EQ(game.closeMessage(), "登录失败，请稍后再试！") << ip;
    EXPECT_EQ(game.network().count("account.loginToRealm"), 0);
    EXPECT_EQ(game.text("lbl_server_name"), "桃园结义") << "the list is asked for again";
  }
}

TEST_F(StartScreen, ASpoiledRealmListIsAskedForAgainAfterARefusalAndForThePopup) {
  registerByOneKey();
  // One entry has an id that the server does not know, the other a known id with an address where
  // nothing answers. They fail with different messages, but both must lead to a fresh list.
  const Json unknownRealm{{"id", 99}, {"name", "坏"}, {"ip", "127.0.0.1:1"}};
  const Json unreachableRealm{{"id", 1}, {"name", "坏"}, {"ip", "127.0.0.1:1"}};
  for (const Json& spoiled : {unknownRealm, unreachableRealm}) {
    game.restart();
    game.network().answer("realm.getList", Json::list({spoiled}));
    arrive();
    game.tap("btn_start");
    EXPECT_EQ(game.closeMessage(),
              spoiled == unknownRealm ? "该服务器不存在或正在维护！" : "主公，网络连接失败，请稍后再试！");
    EXPECT_EQ(game.text("lbl_server_name"), "桃园结义") << spoiled.dump();
  }
  // With the fresh list in place the same button works.
  game.tap("btn_start");
  EXPECT_EQ(game.window(), "movie");

  game.restart();
  game.network().answer("realm.getList", Json::list({unknownRealm}));
  arrive();
  // Opening the popup asks for the list again without waiting for a failed start.
  game.tap("btn_change_server");
  game.tap("pnl_realm[2]");
  EXPECT_EQ(game.text("lbl_server_name"), "群雄逐鹿");
  // A count of 1 shows that the new list did not bring the announcement up a second time.
  EXPECT_EQ(game.network().count("notice.get"), 1) << "the road goes on where it was";
}

TEST_F(StartScreen, FailuresOnTheRoadLeaveAWayOn) {
  registerByOneKey();
  game.restart();
  game.network().refuse("realm.getList", 4);
  game.open("game_enter");
  game.closeMessage();
  // Asking for the list again also resumes the road to the announcement, which is refused in its
  // turn.
  game.network().refuse("notice.get", 4);
  game.tap("btn_change_server");
  game.closeMessage();
  for (const char* command : {"account.loginToRealm", "role.login"}) {
    // An empty reply to either command must leave the button ready for another try.
    game.network().answer(command, Json());
    game.tap("btn_start");
    EXPECT_TRUE(game.canTap("btn_start")) << command;
  }
  game.tap("btn_start");
  EXPECT_EQ(game.window(), "movie");
}

TEST_F(StartScreen, NoAnnouncementAndNoRealmStillLeadToTheLoginAndAskForARealm) {
  registerByOneKey();
  game.restart();
  game.network().answer("realm.getList", Json::list());
  game.network().answer("notice.get", Json::record());
  // Opened without arrive(), since there is no announcement to close.
  game.open("game_enter");
  EXPECT_FALSE(game.isVisible("notice_wnd"));
  EXPECT_EQ(game.network().count("account.login"), 1) << "the saved login runs all the same";
  EXPECT_EQ(game.text("lbl_server_name"), "");
  game.tap("btn_start");
  EXPECT_EQ(game.closeMessage(), "请选择一个服务器！");
  EXPECT_EQ(game.network().count("account.loginToRealm"), 0);
}

TEST_F(StartScreen, AChannelAccountLogsInAgainThroughItsChannelAfterARefusal) {
  // The hook returns `answer` by reference to the local, so the change further down takes effect.
  // Without a uid the channel has logged nobody in at first.
  ChannelLogin answer{.uid = std::nullopt};
  game.client().native().hooks().channelLogin = [&] { return answer; };
  arrive();
  answer = {.uid = "77", .token = "from-channel"};
  game.tap("btn_start");
  game.closeMessage();
  // An account of a channel must not be sent to the form for names and passwords.
  EXPECT_FALSE(game.isVisible("login"));

  game.network().answer("account.login", {{"errorno", 0}, {"sig_uid", 5}, {"auth_key", "k"}, {"username", "77"}});
  game.tap("btn_start");
  EXPECT_EQ(lastLogin()["token"], "from-channel");
  // The channel is asked each time, so such a login is not saved, and there is no button to change
  // the account.
  EXPECT_EQ(lastLogin()["save"], "0");
  EXPECT_EQ(game.text("lbl_account"), "77");
  EXPECT_FALSE(game.isVisible("btn_change_account"));
}

TEST_F(StartScreen, ALordIsChosenByItsBandAndNamedUntilTheServerAgrees) {
  registerByOneKey();
  game.tap("btn_start");
  game.tap("btn_skip");
  game.wait(1);
  const double middle = game.find("img_2").position().y;
  // A lord's band reaches less than 90 from its middle: 90 misses, 89 hits. The touch at x 5 shows
  // that the band also counts near the edge of the screen.
  game.touch({5, middle + 90});
  EXPECT_FALSE(game.isVisible("btn_create"));
  game.touch({5, middle + 89});
  EXPECT_EQ(game.find("create_role_input_name/img").image(), "items/2.png");
  EXPECT_NE(game.text("TextField_30337"), "");

  game.type("TextField_30337", "");
  game.tap("btn_create");
  EXPECT_EQ(game.network().count("role.register"), 0);
  // Thirteen characters are typed and twelve are kept.
  game.type("TextField_30337", "一二三四五六七八九十百千万");
  // The first tap gets this scripted reply, which brings no lord; the second tap reaches the
  // realm.
  game.network().answer("role.register", {{"errorno", 0}});
  game.tap("btn_create");
  game.tap("btn_create");
  EXPECT_EQ(game.player().role.char_name, "一二三四五六七八九十百千");
  EXPECT_EQ(game.network().lastBody("role.register")["id"], 2);
}

TEST_F(StartScreen, ALordWhoseCreationOrFirstLoadWentAstrayIsTakenHome) {
  // The reply to the creation is lost and then either asked for again from the message or given up
  // and tried anew, or the creation succeeds and the first loading of heroes is refused.
  enum class Loss { kReplyRetried, kReplyGivenUp, kFirstLoad };
  for (const Loss loss : {Loss::kReplyRetried, Loss::kReplyGivenUp, Loss::kFirstLoad}) {
    SCOPED_TRACE(static_cast<int>(loss));
    // Forgets the account, so that each pass registers a new one without a lord.
    game.client().defaults().remove("account");
    registerByOneKey();
    game.tap("btn_start");
    game.tap("btn_skip");
    game.wait(1);
    game.touch(game.find("img_3").worldBox().center());

    bool lost = false;
    game.network().setFilter([&](const Network::Request& request, const std::string& text) {
      // Replies to other commands leave before the exchange, so `lost` is set by the first
      // role.register alone. Its reply is emptied once, and the second passes unchanged.
      if (request.command != "role.register" || std::exchange(lost, true)) return text;
      return loss == Loss::kFirstLoad ? text : std::string();
    });
    if (loss == Loss::kFirstLoad) game.network().refuse("hero.getList", 3);
    game.tap("btn_create");
    if (loss == Loss::kReplyRetried) {
      game.tap("messagebox/btn_ok");
    } else {
      game.closeMessage();
      // After the failed loading a lord has to be picked again before the button can be used.
      if (loss == Loss::kFirstLoad) game.touch(game.find("img_3").worldBox().center());
      game.tap("btn_create");
    }
    // The filter refers to `lost`, which ends with this pass, so it has to go first.
    game.network().setFilter({});
    EXPECT_EQ(game.window(), "main");
    EXPECT_FALSE(game.isVisible("messagebox"));
    // The lord already exists on the server by the second request, which must lead him home and
    // not end in a refusal.
    EXPECT_EQ(game.network().count("role.register"), 2);
    EXPECT_FALSE(game.player().role.char_name.empty());
    game.restart();
  }
}

TEST(RoleProxy, SigningInRecordsTheDayAndShowsTheGift) {
  Game game;
  game.enterGame();
  // The day and the stamp come as text and must arrive in the role as numbers, while the gift of
  // 20 is shown as an item.
  game.network().answer("activity.daily", {{"sign_in_day", "3"}, {"sign_in_stamp", "1781085600"}, {"inc_stone", 20}});
  game.get<RoleProxy>().daily();
  game.wait(0.3);
  EXPECT_EQ(game.player().role.sign_in_day, 3);
  EXPECT_EQ(game.player().role.sign_in_stamp, 1781085600);
  EXPECT_EQ(game.text("pnl_item_1/lbl_amount"), "20");
}

}  // namespace
}  // namespace tripod
