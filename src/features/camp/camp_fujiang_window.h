#pragma once

#include "shell/window.h"

namespace tripod {

/// The camp's eight deputy slots, opened by the camp's level. A hero for a slot is chosen in the hero picker.
class CampFujiangWindow final : public WINDOW {
 public:
  static constexpr auto kName = kDeputiesWindow;
  static constexpr int kSlots = 8;
  explicit CampFujiangWindow(Client& client) : WINDOW(client, kName, "brisko/camp_fujiang_ui.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;

  bool isOpen(int slot) const;
  void showSlot(int slot) const;
  void touchSlot(int slot);
  void pickHero(int slot);
};

}  // namespace tripod
