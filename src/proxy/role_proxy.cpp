#include "proxy/role_proxy.h"

#include "data/fields.h"
#include "model/account.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/remoting_client.h"
#include "shell/loading.h"

namespace tripod {

void RoleProxy::loginToRealm() {
  const Account& account = player().account;
  get<RemotingClient>().useRealm(account.realm.ip);
  doCall("role.login", {{"uid", account.sig_uid}}, [this](const Reply& reply) {
    if (!reply.isConfirmed()) return loading().hide();
    if (!reply.retval().has("guid")) return notify(RoleMissing{});
    takeRole(reply);
    notify(RoleLoggedIn{});
  });
}

bool RoleProxy::registerRole(const std::string& char_name, int id) {
  const Json body{{"uid", player().account.sig_uid}, {"char_name", char_name}, {"id", id}};
  return doCall("role.register", body, [this](const Reply& reply) {
    if (!reply.isConfirmed() || !reply.retval().has("guid")) return loading().hide();
    takeRole(reply);
    notify(RoleRegistered{});
  });
}

void RoleProxy::daily() {
  const auto take = [this](const Reply& reply) {
    if (!reply.retval().has("sign_in_day")) return;
    player().role.sign_in_day = reply["sign_in_day"].toInt();
    player().role.sign_in_stamp = reply["sign_in_stamp"].toInt64();
    notify(SignedIn{});
  };
  doCall("activity.daily", {}, take, {.showGains = GainsPopup::kSideBySide});
}

void RoleProxy::takeRole(const Reply& reply) {
  player().role = readRecord<Role>(reply.retval());
}

}  // namespace tripod
