/*
 * Adapts the generic picker to stratagems: the overrides supply the ranking, the row content and
 * the two exits, while `slot_` carries the target slot from entering to confirming.
 */
#pragma once

#include "common/controls/picker.h"
#include "model/mice.h"

namespace tripod {

/// Picks the stratagem for one of the lord's slots (`MiceSelectParams`).
class MiceSelectWindow final : public Picker<cMice> {
 public:
  static constexpr auto kName = kStratagemSelectWindow;
  explicit MiceSelectWindow(Client& client) : Picker(client, kName, "brisko/mice_select_ui.json", "mice_click") {}

 private:
  void onEnter(const WindowParams& params) override;
  PickerRank rank(const cMice& stratagem) const override;
  void fillRow(Widget& row, const Pointer& stratagem) override;
  void onOk(const List& stratagems) override;
  void onClose() override;

  // Counted from 1 and overwritten on each entry.
  int slot_ = 1;
};

}  // namespace tripod
