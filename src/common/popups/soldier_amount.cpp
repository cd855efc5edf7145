/*
 * Lets the player set a troop's size with a stepper and hands the number to the caller on saving.
 * Leaving for the type picker closes the popup without calling `onChosen_`. The `announce` calls
 * report the opening, the maximum button and the saving.
 */
#include "common/popups/soldier_amount.h"

#include <algorithm>

#include "base/numbers.h"
#include "common/display/info_card.h"
#include "data/gear_rows.h"
#include "model/config.h"
#include "model/player.h"
#include "shell/params/lineup_params.h"

namespace tripod {

Amount soldierMaximum(const Player& player, Amount available) {
  // At level 30 with a ratio of 10 the cap is 300; with 120 available the result is 120.
  return std::min(Amount{player.level()} * player.config.soldier_ratio, available);
}

void ccSoldierAmount::show(const SoldierAmountParams& params, std::function<void(Amount)> onChosen) {
  if (!params.soldier || !open()) return;
  onChosen_ = std::move(onChosen);
  showTypeCard(ui(), *params.soldier);
  stepper_.attach(ui(), scope(), {.amount = params.now.value_or(params.max), .max = params.max, .onMax = [this] {
                                    announce("soldier_info_max_click");
                                  }});
  ui().setEnabled("btn_change", params.bchange);
  // Without a troop index the button gets no handler here, even if `bchange` enables it.
  if (params.index) ui().onTap("btn_change", [this, troop = *params.index] { changeType(troop); });
  ui().onTap("btn_save", [this] { save(); });
  announce("soldier_info");
}

void ccSoldierAmount::changeType(int troop) {
  windows().replaceWindow(kSoldierSelectWindow, ChangeParams{.index = troop}, Leave::kKeep);
  hideAtOnce();
}

void ccSoldierAmount::save() {
  const Amount amount = stepper_.amount();
  hideAtOnce();
  // Emptied before the call, so one saving reports once and the callback may show this popup
  // again.
  if (const auto chosen = std::exchange(onChosen_, nullptr)) chosen(amount);
  announce("solider_save");
}

}  // namespace tripod
