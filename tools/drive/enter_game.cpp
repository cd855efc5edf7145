/*
 * Logs in through the proxies instead of the screens: account, realm, role, then the game's data.
 * Later requests build on what earlier replies stored, so awaitRequests() stands between the
 * stages.
 */
#include "data/fields.h"
#include "drive/driver.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/account_proxy.h"
#include "proxy/data_init.h"
#include "proxy/remoting_client.h"
#include "proxy/role_proxy.h"

namespace tripod {

void Driver::enterGame(const std::string& window, WindowParams params) {
  auto& accounts = get<AccountProxy>();
  accounts.storedName().empty() ? accounts.register1Key() : accounts.login(accounts.storedName(), "", 1);
  awaitRequests();

  // The first realm listed is taken; its login is sent from within the reply, and the wait below
  // covers both.
  get<RemotingClient>().doCall("realm.getList", {}, [this](const Reply& reply) {
    player().account.realm = readRecord<RealmInfo>(reply.retval().at(0));
    get<AccountProxy>().loginToRealm(player().account.realm.id);
  });
  awaitRequests();

  // Cleared so that a guid of 0 afterwards means that the login brought no character.
  player().role = {};
  get<RoleProxy>().loginToRealm();
  awaitRequests();
  if (player().role.guid == 0) get<RoleProxy>().registerRole(kLordName, 1);
  awaitRequests();
  if (player().role.guid == 0) throw DriverError("the login has failed");

  get<DataInit>().init();
  awaitRequests();
  get<WindowFactory>().initTopAndBottom();
  if (!window.empty()) open(window, std::move(params));
}

}  // namespace tripod
