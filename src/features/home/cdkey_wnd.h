#pragma once

#include "shell/popup.h"

namespace tripod {

/// Takes a gift code. What it gives shows wherever the player is when the reply comes.
class CdkeyWnd final : public Popup {
 public:
  explicit CdkeyWnd(Client& client) : Popup(client, "brisko/cdkey_ui.json") {}

  /// `close` is called once the popup has closed.
  void show(std::function<void()> close = {});

 private:
  void redeem();
  void onClosed() override;

  std::function<void()> close_;
};

}  // namespace tripod
