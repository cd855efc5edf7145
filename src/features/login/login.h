#pragma once

#include "features/login/account_popup.h"

namespace tripod {

/// Asks for the name and password of one of the game's own accounts.
class Login final : public AccountPopup {
 public:
  explicit Login(Client& client) : AccountPopup(client, "brisko/login_ui.json", {.z = 900}) {}

  /// `password` is what its field holds for a player who logs in automatically.
  void show(const std::string& password = "***");

 private:
  void fill(const std::string& password);
  void submit();

  bool tf_passwd_clicked_ = false;
};

}  // namespace tripod
