#pragma once

#include "features/login/account_popup.h"

namespace tripod {

/// Changes the password of an account, given the old one.
class ResetPassword final : public AccountPopup {
 public:
  explicit ResetPassword(Client& client) : AccountPopup(client, "brisko/reset_password_ui.json", {.z = 1}) {}

  void show();

 private:
  void submit();
};

}  // namespace tripod
