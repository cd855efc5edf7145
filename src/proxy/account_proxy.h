#pragma once

#include <optional>

#include "model/account.h"
#include "proxy/proxy.h"

namespace tripod {

struct LoginSucceeded {
  static constexpr auto kMethod = "loginSuccess";
  /// Where the account has played last.
  std::optional<RealmInfo> realm;
};

struct LoginFailed {
  static constexpr auto kMethod = "loginFail";
};

struct RealmLoginSucceeded {
  static constexpr auto kMethod = "realmLoginSuccess";
};

struct AccountRegistered {
  static constexpr auto kMethod = "register_success";
};

/// The one-key registration has made an account.
struct AccountGenerated {
  static constexpr auto kMethod = "register1key";
  std::string username;
  std::string password;
};

struct AccountCompleted {
  static constexpr auto kMethod = "register1keyChange";
};

struct PasswordChanged {
  static constexpr auto kMethod = "change_password";
};

struct PasswordReset {
  static constexpr auto kMethod = "quit";
};

/// The login server's account commands, and the login that the device remembers.
class AccountProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// `save` is 1 to log in by itself next time, and travels as it is given. Without `token` the stored one is sent.
  void login(const std::string& username, const std::string& password, const Json& save,
             std::optional<std::string> token = std::nullopt);
  /// Whether the request was sent. `onGiveUp` is called when the realm has refused, or the player has given up.
  bool loginToRealm(int realmId, std::function<void()> onGiveUp = {});
  void registerAccount(const std::string& username, const std::string& password, const std::string& phone);
  void register1Key();
  /// Gives a one-key account the player's own password.
  void change(const std::string& password, const std::string& phone);
  void changePassWord(const std::string& username, const std::string& password, const std::string& new_password);
  void resetPassWord(const std::string& username, const std::string& phone, const std::string& new_password);

  /// Of the last login or registration; empty for none.
  std::string storedName() const;
  bool logsInAutomatically() const;
  void eraseToken();

 private:
  bool callLoginServer(std::string command, Json data, ReplyHandler handler, CallOptions options = {});
  std::string storedToken();
  void storeLogin(const Reply& reply, const std::string& save);
};

}  // namespace tripod
