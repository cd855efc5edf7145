/*
 * Offers the soldier stacks that are not empty, then asks for an amount and sends type, troop and
 * amount to TroopsProxy. The troop is taken from the parameters on entering and is still needed
 * when the amount popup answers.
 */
#include "features/soldiers/soldier_select_window.h"

#include "base/numbers.h"
#include "common/display/info_card.h"
#include "common/popups/soldier_amount.h"
#include "model/role_soldier.h"
#include "proxy/troops_proxy.h"
#include "shell/params/lineup_params.h"

namespace tripod {

void SoldierSelectWindow::create(const WindowParams& params) {
  Picker::create(params);
  ui().onTap("btn_hire", [this] { windows().replaceWindow(kArmyHireWindow); });
}

void SoldierSelectWindow::onEnter(const WindowParams& params) {
  const auto* change = params.as<ChangeParams>();
  // Parameters of another kind, or none, leave the troop at 0.
  troop_ = change ? change->index : 0;
  const List stacks = player().soldier.where([](const cSoldier& stack) { return stack.amount() > 0; });
  // With no soldiers left, the hire button takes the place of OK and close.
  ui().setVisible("btn_hire", stacks.empty());
  ui().setVisible("btn_ok", !stacks.empty());
  ui().setVisible("btn_close", !stacks.empty());
  offer(stacks);
}

void SoldierSelectWindow::fillRow(Widget& row, const Pointer& stack) {
  showTypeCard(row, stack->info(), "ImageView_1531");
  row.setText("lbl_amount", stack->amount());
}

void SoldierSelectWindow::onOk(const List& stacks) {
  // A troop without a hero gets no amount popup, and so no request.
  if (!troopHero(troop_)) return;
  const cSoldier& stack = *stacks.front();
  const auto chosen = [this, type = stack.data.soldier_id](Amount amount) {
    get<TroopsProxy>().soldier(type, troop_, clampToInt(static_cast<double>(amount)));
  };
  get<ccSoldierAmount>().show({.soldier = &stack.info(), .max = soldierMaximum(player(), stack.amount())},
                              bind(chosen));
}

}  // namespace tripod
