#pragma once

#include "shell/service.h"
#include "shell/shared_bars.h"

namespace tripod {

/// Hands the three bars to the window manager when it is made.
class Bars final : public Service, public SharedBars {
 public:
  explicit Bars(Client& client);

  void initTopAndBottom() override;
  void showTopNotice(bool flag) override;
  void showBottom(bool flag) override;
  void showRoleInfo(Node& scene) override;
  void hideRoleInfo() override;
};

}  // namespace tripod
