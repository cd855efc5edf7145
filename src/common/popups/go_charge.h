#pragma once

#include "shell/popup.h"

namespace tripod {

/// Suggests a top-up to a player whose VIP level holds him back.
class ccGoCharge final : public Popup {
 public:
  explicit ccGoCharge(Client& client) : Popup(client, "brisko/go_charge_ui.json") {}

  /// `close` is called once the popup has closed.
  void show(std::function<void()> close = {});

 private:
  void onClosed() override;

  std::function<void()> close_;
};

}  // namespace tripod
