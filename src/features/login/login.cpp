/*
 * Fills the popup from the stored account and hands what was entered to the account proxy. It
 * hides as soon as the login is sent; a failed one is answered by the start window, which shows it
 * again.
 */
#include "features/login/login.h"

#include "engine/widgets/check_box.h"
#include "features/login/register.h"
#include "features/login/reset_password.h"
#include "proxy/account_proxy.h"

namespace tripod {

void Login::show(const std::string& password) {
  // Captures a copy, so the filling does not depend on the caller's string.
  openSoon([this, password] { fill(password); });
}

void Login::fill(const std::string& password) {
  const bool saved = get<AccountProxy>().logsInAutomatically();
  ui().setText("tf_username", get<AccountProxy>().storedName());
  ui().setText("tf_password", saved ? password : "");
  find<CheckBox>("cb_save").setSelected(saved);

  tf_passwd_clicked_ = false;
  find("tf_password").onTouch([this](const Touch&) {
    ui().setText("tf_password", "");
    tf_passwd_clicked_ = true;
  });
  ui().onTap("btn_login", [this] { submit(); });
  ui().onTap("btn_register_1key", [this] { get<AccountProxy>().register1Key(); });
  ui().onTap("btn_register", [this] {
    get<Register>().show();
    hide();
  });
  ui().onTap("btn_reset_passwd", [this] {
    get<ResetPassword>().show();
    hide();
  });
}

void Login::submit() {
  auto& accounts = get<AccountProxy>();
  const std::string password = entered("tf_password");
  // The token goes only if the player has touched the password field and typed something. A
  // password that `fill()` put there leaves it alone.
  if (tf_passwd_clicked_ && !password.empty()) accounts.eraseToken();
  accounts.login(entered("tf_username"), password, find<CheckBox>("cb_save").isSelected() ? 1 : 0);
  hide();
}

}  // namespace tripod
