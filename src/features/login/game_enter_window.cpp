/*
 * Runs the start screen as a chain of signals. Once the update is done, the realm list is fetched;
 * the first list fetches the notice, and the notice opens the channel login and brings the start
 * button to life. Start logs in to the realm, then the role: an existing role loads its data and
 * goes home, a missing one goes to the movie or to role creation. `realms_` doubles as the mark
 * that the first list has passed, which decides what a later list does.
 */
#include "features/login/game_enter_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/popups/notice_wnd.h"
#include "engine/actions.h"
#include "engine/user_defaults.h"
#include "features/login/enter_home.h"
#include "features/login/falling_flower.h"
#include "features/login/login.h"
#include "features/login/realm_list.h"
#include "features/login/register.h"
#include "features/login/reset_password.h"
#include "model/player.h"
#include "native/native.h"
#include "proxy/account_proxy.h"
#include "proxy/data_init.h"
#include "proxy/notice_proxy.h"
#include "proxy/realm_proxy.h"
#include "proxy/role_proxy.h"
#include "shell/loading.h"
#include "shell/sound_switches.h"
#include "shell/version.h"

namespace tripod {
namespace {

/// The channel uid that stands for the game's own accounts.
constexpr auto kOwnAccounts = "0";
constexpr auto kLoginFailed = "登录失败，请稍后再试！";
constexpr auto kMovieKey = "movie";

constexpr Vec2 kCloudDrift{-384, 0};
constexpr double kCloudSeconds = 20;
constexpr double kBranchDegrees = 1.8;
constexpr double kBranchSeconds = 5;
constexpr double kRestSeconds = 0.25;
constexpr int kFirstFlowers = 3;

// `back` has to undo `there` exactly, or the picture would wander a little further with each
// round.
Action toAndFro(const Action& there, const Action& back) {
  return act::repeatForever(act::sequence({there, act::delay(kRestSeconds), back, act::delay(kRestSeconds)}));
}

}  // namespace

void GameEnterWindow::create(const WindowParams& params) {
  UpdatingWindow::create(params);
  followAccount();
  followRealm();
  find("img_cloud")
      .runAction(toAndFro(act::moveBy(kCloudSeconds, kCloudDrift), act::moveBy(kCloudSeconds, -kCloudDrift)));
  find("img_flower")
      .runAction(
          toAndFro(act::rotateBy(kBranchSeconds, kBranchDegrees), act::rotateBy(kBranchSeconds, -kBranchDegrees)));
  ui().onTap("btn_change_server", [this] { changeServer(); });
  ui().onTap("btn_change_account", [this] { get<Login>().show(); });
}

void GameEnterWindow::onEnter(const WindowParams&) {
  hideBars();
  bgm().opening();
  ui().setVisible("pnl_enter", false);
  // An empty `realms_` makes the next list count as the first. If the old one stayed, that list
  // would only refresh the choice, and the notice and the login after it would not follow.
  realms_.reset();
  channel_answered_ = false;
  offers_realms_ = false;
  startUpdate();
}

void GameEnterWindow::onUpdated() {
  get<RealmProxy>().getList();
  ui().setVisible("pnl_progress", false);
  ui().setVisible("pnl_enter", true);
  ui().setText("lbl_version", fmt::format("{}({})", buildVersion(client().assets()), native().getVersionCode()));
  flowerDrop();
}

void GameEnterWindow::flowerDrop() {
  const auto drop = [this] { dropFlower(ui(), random()); };
  for (int i = 0; i < kFirstFlowers; ++i) drop();
  // The running timer is cancelled before a new one is stored, so that blossoms keep falling at
  // one a second after the first three.
  flowers_.cancel();
  flowers_ = every(1, drop);
}

void GameEnterWindow::followAccount() {
  listen<NoticeLoaded>([this](const NoticeLoaded& announcement) {
    get<NoticeWnd>().show(announcement.notice);
    openPlatformLogin();
    // Wired only now, so a tap on start before the notice has come does not reach `start()`.
    ui().onTap("btn_start", [this] { start(); });
  });
  listen<LoginSucceeded>([this](const LoginSucceeded& login) { welcome(login.realm); });
  listen<LoginFailed>([this] { onLoginFailed(); });
  listen<AccountRegistered>([this] {
    welcome();
    get<Register>().hide();
  });
  listen<AccountGenerated>([this](const AccountGenerated& generated) {
    welcome();
    get<Login>().hide();
    get<Register>().show(generated);
  });
  listen<AccountCompleted>([this] { get<Register>().hide(); });
  listen<PasswordChanged>([this] { get<ResetPassword>().hide(); });
}

void GameEnterWindow::followRealm() {
  listen<RealmListLoaded>([this](const RealmListLoaded& loaded) {
    // Has to be read before the assignment below, after which `realms_` holds a value in any case.
    const bool hasPassedTheList = realms_.has_value();
    realms_ = loaded.list;
    if (hasPassedTheList) return takeFreshList();
    get<NoticeProxy>().get();
  });
  listen<RealmChosen>([this](const RealmChosen& chosen) { selectRealm(chosen.realm); });
  // The realm login is only half of the way: the role login follows, and its answer is either
  // `RoleLoggedIn` or `RoleMissing`. The callback given to it fetches a fresh list.
  listen<RealmLoginSucceeded>([this] { get<RoleProxy>().loginToRealm(bind([this] { askForRealms(); })); });
  listen<RoleLoggedIn>([this] { get<DataInit>().init(); });
  listen<RoleMissing>([this] {
    loading().hide();
    windows().replaceWindow(check() ? kCreateRoleWindow : kMovieWindow);
  });
  listen<DataLoaded>([this] { enterHome(client()); });
}

void GameEnterWindow::openPlatformLogin() {
  native().doOpenPlatformLogin(bind([this](const ChannelLogin& answer) { onPlatformLoginHandler(answer); }));
}

// Three kinds of answer: no uid at all leaves the player logged out without a message, an empty
// uid reports a failure, and "0" switches to the game's own accounts. Any other uid is logged in
// with the channel's token. In the first two cases `channel_uid_` is empty, so the next tap on
// start opens the channel login again.
void GameEnterWindow::onPlatformLoginHandler(const ChannelLogin& answer) {
  channel_uid_ = answer.uid.value_or("");
  if (!answer.uid) return;
  channel_answered_ = true;
  if (channel_uid_ == kOwnAccounts) return logInWithOwnAccount();
  if (channel_uid_.empty()) return tell(kLoginFailed);
  get<AccountProxy>().login(channel_uid_, "", "0", answer.token);
}

void GameEnterWindow::logInWithOwnAccount() {
  auto& accounts = get<AccountProxy>();
  const std::string name = accounts.storedName();
  ui().setText("lbl_account", name);
  ui().setVisible("btn_change_account", true);
  // Without a stored name, or without automatic login, the player has to fill in the login popup.
  if (name.empty() || !accounts.logsInAutomatically()) return get<Login>().show();
  accounts.login(name, "", "1");
}

// Own accounts get the popup again, this time with an empty password field. For other channels the
// uid is forgotten, which makes the next tap on start ask the channel anew.
void GameEnterWindow::onLoginFailed() {
  if (channel_uid_ == kOwnAccounts) return get<Login>().show("");
  channel_uid_.clear();
}

void GameEnterWindow::welcome(std::optional<RealmInfo> last) {
  // `realms_` may be unset or empty here; then no realm is selected and the label stays blank.
  if (!last && realms_ && !realms_->empty()) last = realms_->front();
  selectRealm(std::move(last));
  ui().setText("lbl_account", player().account.username);
}

void GameEnterWindow::selectRealm(std::optional<RealmInfo> realm) {
  selected_realm_ = std::move(realm);
  ui().setText("lbl_server_name", selected_realm_ ? selected_realm_->name : "");
}

void GameEnterWindow::changeServer() {
  // With no list yet, the answer counts as the first one and continues the road with the notice,
  // instead of opening the popup.
  if (!realms_) return get<RealmProxy>().getList();
  if (!channel_answered_) return;
  // Set before the request, as `takeFreshList()` reads it when the answer comes.
  offers_realms_ = true;
  askForRealms();
}

void GameEnterWindow::askForRealms() {
  get<RealmProxy>().getList();
}

// The realm that was chosen stays chosen if the list still has it.
void GameEnterWindow::takeFreshList() {
  // Realms are matched by id alone. Without a selection nothing matches, and the first realm is
  // taken.
  const auto same = std::ranges::find_if(
      *realms_, [&](const RealmInfo& realm) { return selected_realm_ && realm.id == selected_realm_->id; });
  if (same != realms_->end()) {
    // Selects the new entry rather than keeping the old copy, so a changed name or address takes
    // effect. If realm 3 was chosen and the list brings 3 with another address, the next start
    // uses that one.
    selectRealm(*same);
  } else {
    selectRealm(realms_->empty() ? std::nullopt : std::optional(realms_->front()));
  }
  // Clears the flag as it reads it; otherwise a later refresh, after a failed realm login, would
  // open the popup unasked.
  if (std::exchange(offers_realms_, false)) get<RealmList>().show(*realms_, selected_realm_);
}

// Checks run in the order of the road: channel login, realm, address. The first that fails ends
// the attempt, and a realm without a plain address also has the list fetched anew.
void GameEnterWindow::start() {
  if (channel_uid_.empty()) return openPlatformLogin();
  if (!selected_realm_) return tell("请选择一个服务器！");
  if (!selected_realm_->hasPlainAddress()) {
    tell(kLoginFailed);
    return askForRealms();
  }
  // `check()` later reads the realm id from the account, so the choice has to be stored there
  // before the login goes out.
  player().account.realm = *selected_realm_;
  if (!get<AccountProxy>().loginToRealm(selected_realm_->id, bind([this] { askForRealms(); }))) return;
  loading().show();
}

// The visits are kept as a JSON list under one key, and text that does not parse counts as an
// empty list. With {id 3, sig_uid 7} stored, the same account on realm 3 gives true; on realm 4 it
// adds an entry and gives false, so the movie plays. The entry is written before the movie starts,
// so a movie that is broken off counts as seen.
bool GameEnterWindow::check() {
  const Account& account = player().account;
  const Json visit{{"id", account.realm.id}, {"sig_uid", account.sig_uid}};
  const auto isThisVisit = [&visit](const Json& entry) {
    return entry["id"].toNumber() == visit["id"].toNumber() &&
           entry["sig_uid"].toNumber() == visit["sig_uid"].toNumber();
  };
  Json seen = Json::parse(defaults().get(kMovieKey)).value_or(Json::list());
  if (std::ranges::any_of(seen.items(), isThisVisit)) return true;
  seen.push(visit);
  defaults().set(kMovieKey, seen.dump());
  defaults().flush();
  return false;
}

}  // namespace tripod
