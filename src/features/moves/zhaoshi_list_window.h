#pragma once

#include <memory>

#include "shell/window.h"

namespace tripod {

class cSkill;

/// Every move of the player, the highest grade first, with the ways to its info and its upgrade.
class ZhaoshiListWindow final : public WINDOW {
 public:
  static constexpr auto kName = kMoveListWindow;
  explicit ZhaoshiListWindow(Client& client) : WINDOW(client, kName, "brisko/zhaoshi_list_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void catalogChange();
  void fillRow(Widget& row, const std::shared_ptr<cSkill>& move);
};

}  // namespace tripod
