#pragma once

#include "shell/view.h"

namespace tripod {

/// The player bar: name, level, silver, ingots and stamina. It redraws on `RoleChanged`.
class ccTopRoleInfo final : public View {
 public:
  explicit ccTopRoleInfo(Client& client);

  /// Moves the bar onto a screen's scene.
  void show(Node& scene);
  void update();
  void hide() { discard(); }

 private:
  void showStamina();
};

}  // namespace tripod
