#pragma once

#include "shell/window.h"

namespace tripod {

/// The way to the four competitions between players, each behind a level gate.
class ContendWindow final : public WINDOW {
 public:
  static constexpr auto kName = kContendWindow;
  explicit ContendWindow(Client& client) : WINDOW(client, kName, "brisko/contend_ui.json") {}

 private:
  void onEnter(const WindowParams&) override;
  void showEntry(std::string_view panel, int gate, std::function<void()> open) const;
};

}  // namespace tripod
