#pragma once

#include <optional>

#include "common/controls/amount_stepper.h"
#include "shell/popup.h"

namespace tripod {

struct SoldierRow;

/// The player has settled on a number of soldiers.
struct SoldierAmountSelected {
  static constexpr auto kMethod = "select_amount";
  int amount = 0;
};

struct SoldierAmountParams {
  const SoldierRow* soldier = nullptr;
  Amount max = 1;
  /// The troop's present number; without it the popup starts at the maximum.
  std::optional<Amount> now;
  /// Whether the button that leads to the type picker is enabled.
  bool bchange = false;
  /// The troop, from 1, for that picker.
  std::optional<int> index;
};

/// The most soldiers that a troop may hold when `available` can be had.
Amount soldierMaximum(const Player& player, Amount available);

/// Lets the player choose how many soldiers a troop carries, and tells the current window.
class SoldierAmount final : public Popup {
 public:
  explicit SoldierAmount(Client& client) : Popup(client, "brisko/soldier_info_ui.json") {}

  void show(const SoldierAmountParams& params);

 private:
  void changeType(int troop);
  void save();

  AmountStepper stepper_;
};

}  // namespace tripod
