#pragma once

#include "common/controls/picker.h"
#include "model/skill.h"

namespace tripod {

/// Picks the move for one move slot of a troop (`ChangeParams`).
class ZhaoshiSelectWindow final : public Picker<cSkill> {
 public:
  static constexpr auto kName = kMoveSelectWindow;
  explicit ZhaoshiSelectWindow(Client& client)
      : Picker(client, kName, "brisko/zhaoshi_select_ui.json", "zhaoshi_click") {}

 private:
  void onEnter(const WindowParams& params) override;
  PickerRank rank(const cSkill& move) const override;
  void fillRow(Widget& row, const Pointer& move) override;
  void onOk(const List& moves) override;

  int troop_ = 1;
  int slot_ = 1;
};

}  // namespace tripod
