#pragma once

#include "features/login/account_popup.h"

namespace tripod {

struct AccountGenerated;

/// Registers a new account, or completes one that the one-key registration has made.
class Register final : public AccountPopup {
 public:
  explicit Register(Client& client) : AccountPopup(client, "brisko/register_ui.json", {.z = 1}) {}

  void show();
  void show(const AccountGenerated& account);

 private:
  void arrange(bool completing);
  void showGeneratedPassword(const char* field, const std::string& password);
  void submitNewAccount();
  void submitCompletion();
};

}  // namespace tripod
