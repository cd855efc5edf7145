#pragma once

#include "shell/window.h"

namespace tripod {

/// Offers the four lords, and leads home once one of them has been named.
class CreateRoleWindow final : public WINDOW {
 public:
  static constexpr auto kName = kCreateRoleWindow;
  explicit CreateRoleWindow(Client& client) : WINDOW(client, kName, "brisko/create_role_ui.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;
  void chooseAt(double y);
  Widget& lord(int id) const;
};

}  // namespace tripod
