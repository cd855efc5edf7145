#pragma once

#include "common/display/prize_wheel.h"
#include "shell/popup.h"

namespace tripod {

/// The month card's wheel: during the card's first day, its turns draw the card's daily ingots.
class ccChargeMonthPan final : public Popup {
 public:
  explicit ccChargeMonthPan(Client& client) : Popup(client, "brisko/charge_month_pan_ui.json") {}

  void show();
  /// Turns to the slot that the server drew; nothing while the popup is closed.
  void go(int slot);
  /// Shows the turns left, while the popup is shown.
  void update();

 private:
  void showCountdown();
  void whenReady(const char* button, std::function<void()> action);

  PrizeWheel wheel_{kMonthWheelAngles};
};

}  // namespace tripod
