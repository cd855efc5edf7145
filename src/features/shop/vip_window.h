#pragma once

#include "shell/window.h"

namespace tripod {

/// The player's VIP progress, and the privileges of every level.
class VipWindow final : public WINDOW {
 public:
  static constexpr auto kName = kVipWindow;
  explicit VipWindow(Client& client) : WINDOW(client, kName, "brisko/vip_ui.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;
  void turnTo(int page);
  void update();

  /// The level whose privileges are shown.
  int page_ = 1;
};

}  // namespace tripod
