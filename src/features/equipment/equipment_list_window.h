/*
 * Declares a window on the shared WINDOW base that holds one tab strip and works on rows, each row
 * paired with a shared piece.
 */
#pragma once

#include "common/controls/tab_strip.h"
#include "shell/window.h"

namespace tripod {

// A forward declaration is enough while pieces appear here only as shared_ptr references.
class cEquip;

/// All of the player's equipment, in tabs by equipment type.
class EquipmentListWindow final : public WINDOW {
 public:
  static constexpr auto kName = kEquipmentListWindow;
  explicit EquipmentListWindow(Client& client) : WINDOW(client, kName, "brisko/equipment_list_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void catalogChange(int tab);
  void fillRow(Widget& row, const std::shared_ptr<cEquip>& piece);
  void offerActions(Widget& row, const std::shared_ptr<cEquip>& piece);

  TabStrip tabs_;
};

}  // namespace tripod
