/*
 * Offers the way to the charge window; `onClosed` empties `close_` before calling it, so a stored
 * callback runs once.
 */
#include "common/popups/go_charge.h"

namespace tripod {

void ccGoCharge::show(std::function<void()> close) {
  if (!open()) return;
  close_ = std::move(close);
  ui().onTap("btn_charge", [this] {
    hideAtOnce();
    windows().openCharge();
  });
}

void ccGoCharge::onClosed() {
  if (const auto close = std::exchange(close_, {})) close();
  announce("messagebox_close");
}

}  // namespace tripod
