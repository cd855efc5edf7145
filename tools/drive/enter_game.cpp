#include "data/fields.h"
#include "drive/driver.h"
#include "model/account.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/data_init.h"
#include "proxy/remoting_client.h"
#include "shell/window_factory.h"

namespace tripod {

Json Driver::call(const std::string& command, const Json& body) {
  const auto retval = std::make_shared<std::optional<Json>>();
  get<RemotingClient>().doCall(command, body, [retval](const Reply& reply) { *retval = reply.retval(); });
  awaitRequests();
  if (!*retval) throw DriverError(command + " has failed");
  return **retval;
}

void Driver::enterGame(const std::string& window, WindowParams params) {
  auto& remoting = get<RemotingClient>();
  remoting.useLoginServer();

  Account& account = player().account;
  account.platform = client_->native().getPlatform();
  const Json login = call(std::exchange(registered_, true) ? "account.login" : "account.register",
                          {{"username", "driver"}, {"password", "driver-password"}, {"phone", "13800000000"}});
  account.username = login["username"].toText();
  account.sig_uid = login["sig_uid"].toText();
  account.auth_key = login["auth_key"].toText();

  account.realm = readRecord<RealmInfo>(call("realm.getList", {}).at(0));
  call("account.loginToRealm", {{"realm", account.realm.id}});
  remoting.useRealm(account.realm.ip);

  Json role = call("role.login", {{"uid", account.sig_uid}});
  if (!role.has("guid")) role = call("role.register", {{"uid", account.sig_uid}, {"char_name", "赵子衿"}, {"id", 1}});
  player().role = readRecord<Role>(role);

  get<DataInit>().init();
  awaitRequests();
  get<WindowFactory>().initTopAndBottom();
  if (!window.empty()) open(window, std::move(params));
}

}  // namespace tripod
