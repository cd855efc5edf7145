/*
 * Logs the account's character in on its realm, creates a new one, and collects the daily sign-in
 * gift. Login and registration both store the character in the player model before announcing it,
 * so listeners can read it at once. Registration reaches its announcement by two ways: through its
 * own reply, or through a login fetch when that reply is not ok.
 */
#include "proxy/role_proxy.h"

#include "data/fields.h"
#include "model/account.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/remoting_client.h"
#include "shell/loading.h"

namespace tripod {
namespace {

/// The account has a character on this realm already.
constexpr int kHasCharacter = 209;

}  // namespace

void RoleProxy::loginToRealm(std::function<void()> onGiveUp) {
  const Account& account = player().account;
  get<RemotingClient>().useRealm(account.realm.ip);
  const auto onReply = [this](const Reply& reply) {
    // An unconfirmed reply says nothing about the character, so it must not count as a missing
    // one.
    if (!reply.isConfirmed()) return loading().hide();
    if (!reply.retval().has("guid")) return notify(RoleMissing{});
    takeRole(reply);
    notify(RoleLoggedIn{});
  };
  doCall("role.login", {{"uid", account.sig_uid}}, onReply, {.onGiveUp = std::move(onGiveUp)});
}

bool RoleProxy::registerRole(const std::string& char_name, int id) {
  const Json body{{"uid", player().account.sig_uid}, {"char_name", char_name}, {"id", id}};
  const auto onReply = [this](const Reply& reply) {
    // Tested before the rest, so that the refusal `kHasCharacter` leads to the fetch and does not
    // end in merely hiding the overlay.
    if (!reply.ok) return fetchCreatedRole();
    if (!reply.isConfirmed() || !reply.retval().has("guid")) return loading().hide();
    takeRole(reply);
    notify(RoleRegistered{});
  };
  return doCall("role.register", body, onReply, {.ownError = kHasCharacter});
}

// The character exists, but the reply that made it or the loads after it were lost: it is taken as if just made.
void RoleProxy::fetchCreatedRole() {
  const auto onReply = [this](const Reply& reply) {
    if (!reply.isConfirmed() || !reply.retval().has("guid")) return;
    takeRole(reply);
    notify(RoleRegistered{});
  };
  doCall("role.login", {{"uid", player().account.sig_uid}}, onReply, {.overlay = Overlay::kHint});
}

void RoleProxy::daily() {
  const auto take = [this](const Reply& reply) {
    // Without a day in the reply, the stored day and stamp stay and nothing is shown or announced.
    if (!reply.retval().has("sign_in_day")) return;
    player().role.sign_in_day = reply["sign_in_day"].toInt();
    player().role.sign_in_stamp = reply["sign_in_stamp"].toInt64();
    showGainsSideBySide(reply);
    notify(SignedIn{});
  };
  doCall("activity.daily", {}, take);
}

// Replaces the whole role, so nothing from the previous character is merged in.
void RoleProxy::takeRole(const Reply& reply) {
  player().role = readRecord<Role>(reply.retval());
}

}  // namespace tripod
