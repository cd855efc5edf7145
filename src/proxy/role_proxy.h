#pragma once

#include "proxy/proxy.h"

namespace tripod {

struct RoleLoggedIn {
  static constexpr auto kMethod = "loginOK";
};

/// The account has no character on this realm.
struct RoleMissing {
  static constexpr auto kMethod = "role_null";
};

struct RoleRegistered {
  static constexpr auto kMethod = "registerOK";
};

/// Today's sign-in gift has been taken.
struct SignedIn {
  static constexpr auto kMethod = "qiandao";
};

/// The player record on the chosen realm. Where a reply leads nowhere, the caller's busy overlay is taken down.
class RoleProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Turns the remoting client to the account's realm and fetches the character. `onGiveUp` as for a call.
  void loginToRealm(std::function<void()> onGiveUp = {});
  /// `id` is the chosen lord, 1 to 4. Returns whether the request was sent. When the realm says that the account has
  /// a character already, that one is fetched and announced as registered.
  bool registerRole(const std::string& char_name, int id);
  /// Signs in for today and shows the gift.
  void daily();

 private:
  void fetchCreatedRole();
  void takeRole(const Reply& reply);
};

}  // namespace tripod
