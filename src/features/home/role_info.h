#pragma once

#include "shell/popup.h"

namespace tripod {

/// The lord's name, level and experience, the three resources that refill with time, and the troops.
class ccRoleInfo final : public Popup {
 public:
  explicit ccRoleInfo(Client& client) : Popup(client, "brisko/role_info_ui.json") {}

  void show();

 private:
  void refresh();
};

}  // namespace tripod
