#pragma once

#include "shell/window.h"

namespace tripod {

/// The settings: sound switches, user centre, gift codes, feedback and the way back to the start screen.
class SetupWindow final : public WINDOW {
 public:
  static constexpr auto kName = kSetupWindow;
  explicit SetupWindow(Client& client) : WINDOW(client, kName, "brisko/setup_ui.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;

  void update();
  void hideUnofferedRows();
  void quit();
};

}  // namespace tripod
