#include "proxy/account_proxy.h"

#include "base/log.h"
#include "base/text.h"
#include "data/fields.h"
#include "engine/user_defaults.h"
#include "model/player.h"
#include "native/native.h"
#include "proxy/remoting_client.h"
#include "shell/loading.h"

namespace tripod {
namespace {

constexpr auto kNameKey = "account";
constexpr auto kSaveKey = "save";
/// Where older builds kept the token in the clear.
constexpr auto kPlainTokenKey = "token";
constexpr auto kSaved = "1";
/// A name beyond this, from a server, is not remembered for the next start.
constexpr std::size_t kLongestStoredName = 64;

}  // namespace

void AccountProxy::login(const std::string& username, const std::string& password, const Json& save,
                         std::optional<std::string> token) {
  Json body{{"username", username},
            {"password", password},
            {"save", save},
            {"token", token ? *token : storedToken()},
            {"phoneNumber", native().getPhoneNumber()},
            {"imei", native().getImei()}};
  if (native().getPlatform() == "unipay") {
    body.set("ip", native().getIp());
    body.set("mac", native().getMAC());
  }
  const auto onReply = [this, save](const Reply& reply) {
    if (reply.body.isNull()) return;
    if (!reply.ok || reply["errorno"].toInt() != 0) return notify(LoginFailed{});
    if (!reply.retval().isRecord()) return;
    storeLogin(reply, save.toText());
    const Json& realm = reply["realm"];
    notify(LoginSucceeded{realm.isRecord() ? std::optional(readRecord<RealmInfo>(realm)) : std::nullopt});
  };
  callLoginServer("account.login", std::move(body), onReply, {.alwaysCallback = true});
}

bool AccountProxy::loginToRealm(int realmId, std::function<void()> onGiveUp) {
  const auto onReply = [this](const Reply& reply) {
    if (!reply.hasObject()) return loading().hide();
    notify(RealmLoginSucceeded{});
  };
  return callLoginServer("account.loginToRealm", {{"realm", realmId}}, onReply, {.onGiveUp = std::move(onGiveUp)});
}

void AccountProxy::registerAccount(const std::string& username, const std::string& password, const std::string& phone) {
  const Json body{{"username", username}, {"password", password}, {"phone", phone}, {"imei", native().getImei()}};
  callLoginServer("account.register", body, [this](const Reply& reply) {
    if (!reply.isConfirmed()) return;
    storeLogin(reply, kSaved);
    tell("注册成功！");
    notify(AccountRegistered{});
  });
}

void AccountProxy::register1Key() {
  callLoginServer("account.register1Key", {{"imei", native().getImei()}}, [this](const Reply& reply) {
    if (!reply.isConfirmed()) return;
    storeLogin(reply, kSaved);
    notify(AccountGenerated{reply["username"].toText(), reply["password"].toText()});
  });
}

void AccountProxy::change(const std::string& password, const std::string& phone) {
  const Json body{{"password", password}, {"phone", phone}, {"token", storedToken()}};
  callLoginServer("account.change", body, [this](const Reply& reply) {
    if (reply.isConfirmed()) notify(AccountCompleted{});
  });
}

void AccountProxy::changePassWord(const std::string& username, const std::string& password,
                                  const std::string& new_password) {
  const Json body{{"username", username}, {"password", password}, {"new_password", new_password}};
  callLoginServer("account.change_password", body, [this](const Reply& reply) {
    if (!reply.isConfirmed()) return;
    tell("密码修改成功！");
    notify(PasswordChanged{});
  });
}

void AccountProxy::resetPassWord(const std::string& username, const std::string& phone,
                                 const std::string& new_password) {
  const Json body{
      {"username", username}, {"phone", phone}, {"new_password", new_password}, {"platform", native().getPlatform()}};
  doCall("account.reset_password", body, [this](const Reply& reply) {
    if (reply.isConfirmed()) notify(PasswordReset{});
  });
}

std::string AccountProxy::storedName() const {
  return defaults().get(kNameKey);
}

bool AccountProxy::logsInAutomatically() const {
  return defaults().get(kSaveKey) == kSaved;
}

void AccountProxy::eraseToken() {
  native().tokenStore().erase();
  defaults().remove(kPlainTokenKey);
  defaults().flush();
}

// A call that is going to be dropped must not turn a chain of pending ones away from their realm.
bool AccountProxy::callLoginServer(std::string command, Json data, ReplyHandler handler, CallOptions options) {
  auto& remoting = get<RemotingClient>();
  if (!remoting.isBusy()) remoting.useLoginServer();
  data.set("platform", native().getPlatform());
  return doCall(std::move(command), std::move(data), std::move(handler), std::move(options));
}

std::string AccountProxy::storedToken() {
  if (const std::string plain = defaults().get(kPlainTokenKey); !plain.empty()) {
    eraseToken();
    native().tokenStore().write(plain);
  }
  return native().tokenStore().read();
}

void AccountProxy::storeLogin(const Reply& reply, const std::string& save) {
  Account& account = player().account;
  account.sig_uid = reply["sig_uid"].toText();
  account.auth_key = reply["auth_key"].toText();
  account.username = reply["username"].toText();
  account.platform = native().getPlatform();

  native().tokenStore().write(reply["token"].toText());
  defaults().remove(kPlainTokenKey);
  if (characterCount(account.username) <= kLongestStoredName) {
    defaults().set(kNameKey, account.username);
  } else {
    log().cclog("an account name of {} characters is too long to remember", characterCount(account.username));
    defaults().remove(kNameKey);
  }
  defaults().set(kSaveKey, save);
  defaults().flush();
}

}  // namespace tripod
