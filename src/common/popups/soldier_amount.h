#pragma once

#include <optional>

#include "common/controls/amount_stepper.h"
#include "shell/popup.h"

namespace tripod {

struct SoldierRow;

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

/// Lets the player choose how many soldiers a troop carries.
class ccSoldierAmount final : public Popup {
 public:
  explicit ccSoldierAmount(Client& client) : Popup(client, "brisko/soldier_info_ui.json") {}

  /// `onChosen` gets the number once the player saves it.
  void show(const SoldierAmountParams& params, std::function<void(Amount amount)> onChosen);

 private:
  void changeType(int troop);
  void save();

  AmountStepper stepper_;
  std::function<void(Amount)> onChosen_;
};

}  // namespace tripod
