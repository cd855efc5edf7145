#pragma once

#include "features/login/updating_window.h"

namespace tripod {

/// The update steps on a screen of their own, which leads to the start screen.
class UpdateWindow final : public UpdatingWindow {
 public:
  static constexpr auto kName = kUpdateWindow;
  explicit UpdateWindow(Client& client) : UpdatingWindow(client, kName, "brisko/update_ui.json") {}

 private:
  void create(const WindowParams& params) override {
    UpdatingWindow::create(params);
    startUpdate();
  }
  void onEnter(const WindowParams&) override { hideBars(); }
  void onUpdated() override { windows().replaceWindow(kStartWindow); }
};

}  // namespace tripod
