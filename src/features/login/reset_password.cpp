/*
 * Collects the name, the old password and a repeated new one. The popup stays open after
 * submitting until the start window hears `PasswordChanged`.
 */
#include "features/login/reset_password.h"

#include "proxy/account_proxy.h"

namespace tripod {

void ResetPassword::show() {
  openSoon([this] {
    clearOnTouch({"tf_username", "tf_password_old", "tf_password", "tf_password_2"});
    ui().onTap("btn_ok", [this] { submit(); });
    ui().onTap("btn_cancel", [this] { hide(); });
  });
}

void ResetPassword::submit() {
  // The first failed check ends the attempt, so one message shows at a time.
  if (entered("tf_username").empty()) return tell("请输入帐号！");
  if (entered("tf_password_old").empty()) return tell("请输入旧密码！");
  if (!hasRepeatedPassword()) return tell("请输入新密码！");
  get<AccountProxy>().changePassWord(entered("tf_username"), entered("tf_password_old"), entered("tf_password"));
}

}  // namespace tripod
