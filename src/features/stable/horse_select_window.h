#pragma once

#include "common/controls/picker.h"
#include "model/horse.h"
#include "shell/params/horse_params.h"

namespace tripod {

/// Picks the mount of a troop (`ChangeParams`), a donor, or the mounts to release (`MountSelectParams`).
class HorseSelectWindow final : public Picker<cHorse> {
 public:
  static constexpr auto kName = kHorseSelectWindow;
  explicit HorseSelectWindow(Client& client) : Picker(client, kName, "brisko/horse_select_ui.json", "horse_click") {}

  /// The merit that a released mount brings for each grade.
  static constexpr int kMeritPerGrade = 200;

 private:
  void onEnter(const WindowParams& params) override;
  void onClose() override;
  PickerRank rank(const cHorse& mount) const override;
  void fillRow(Widget& row, const Pointer& mount) override;
  void onOk(const List& mounts) override;

  /// 0 unless a troop's mount is being changed.
  int troop_ = 0;
  MountSelectParams select_;
};

}  // namespace tripod
