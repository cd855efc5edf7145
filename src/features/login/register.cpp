/*
 * Serves two tasks with one layout: registering a new account, and setting password and phone for
 * a generated one. Submitting does not close the popup. The start window hides it on
 * `AccountRegistered` or `AccountCompleted`, so after a refusal the entries can be corrected.
 */
#include "features/login/register.h"

#include "engine/widgets/text_field.h"
#include "proxy/account_proxy.h"

namespace tripod {
namespace {

constexpr auto kEnterPassword = "请输入密码！";

}  // namespace

void Register::show() {
  openSoon([this] { arrange(false); });
}

void Register::show(const AccountGenerated& account) {
  openSoon([this, account] {
    arrange(true);
    ui().setText("tf_username", account.username);
    showGeneratedPassword("tf_password", account.password);
    showGeneratedPassword("tf_password_2", account.password);
  });
}

void Register::arrange(bool completing) {
  ui().setVisible("btn_register", !completing);
  ui().setVisible("btn_ok", completing);
  ui().setVisible("lbl_generated", completing);
  ui().setVisible("lbl_welcome", !completing);
  // A generated account already has its name, so the field is locked while completing.
  ui().setEnabled("tf_username", !completing);
  clearOnTouch({"tf_username", "tf_password", "tf_password_2", "tf_phone"});
  ui().onTap("btn_register", [this] { submitNewAccount(); });
  ui().onTap("btn_ok", [this] { submitCompletion(); });
  ui().onTap("btn_cancel", [this] { hide(); });
}

// The player has to be able to note it down; what is typed in its place is masked again.
void Register::showGeneratedPassword(const char* field, const std::string& password) {
  auto& input = find<TextField>(field);
  input.setMasked(false);
  input.setText(password);
  // Only the pointer is captured, so `field` has to outlive the popup's use of it; pass string
  // literals, as `show()` does.
  input.onBegan([this, field] { find<TextField>(field).setMasked(true); });
}

void Register::submitNewAccount() {
  if (entered("tf_username").empty()) return tell("请输入帐号！");
  if (!hasRepeatedPassword()) return tell(kEnterPassword);
  // The phone number is passed on unchecked, even if empty.
  get<AccountProxy>().registerAccount(entered("tf_username"), entered("tf_password"), entered("tf_phone"));
}

void Register::submitCompletion() {
  if (!hasRepeatedPassword()) return tell(kEnterPassword);
  // No user name is sent here, unlike in a new registration.
  get<AccountProxy>().change(entered("tf_password"), entered("tf_phone"));
}

}  // namespace tripod
