#pragma once

#include "common/controls/picker.h"
#include "model/soldier.h"

namespace tripod {

/// Picks a soldier type from the reserve for a troop (`ChangeParams`), and then asks how many.
class SoldierSelectWindow final : public Picker<cSoldier> {
 public:
  static constexpr auto kName = kSoldierSelectWindow;
  explicit SoldierSelectWindow(Client& client)
      : Picker(client, kName, "brisko/soldier_select_ui.json", "soldier_click") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;
  void fillRow(Widget& row, const Pointer& stack) override;
  void onOk(const List& stacks) override;

  /// 0 when the screen was opened for none.
  int troop_ = 0;
};

}  // namespace tripod
