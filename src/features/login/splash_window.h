#pragma once

#include "shell/window.h"

namespace tripod {

/// The maker's animated logo and the channel's logo, before the start screen.
class SplashWindow final : public WINDOW {
 public:
  static constexpr auto kName = kSplashWindow;
  explicit SplashWindow(Client& client) : WINDOW(client, kName, "brisko/splash_ui.json") {}

 private:
  void onEnter(const WindowParams&) override;
  void onExit(bool remove) override;
  void showMakerLogo(const std::function<void()>& then);
  void showChannelLogo(const std::function<void()>& then);
  Widget& clearBackground();
  void openStartScreen();

  Timer timer_;
};

}  // namespace tripod
