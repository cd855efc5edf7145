/*
 * Lets the player fill one slot: entering stores the slot from the parameters and offers the
 * stratagems of `getChangeList`, confirming sends the chosen id with that slot, and both ways out
 * replace this window with the stratagem list.
 */
#include "features/stratagems/mice_select_window.h"

#include "common/display/info_card.h"
#include "features/stratagems/stratagem_card.h"
#include "features/stratagems/stratagem_params.h"
#include "model/role_mice.h"
#include "proxy/mice_proxy.h"

namespace tripod {

void MiceSelectWindow::onEnter(const WindowParams& params) {
  slot_ = params.get<MiceSelectParams>().index;
  offer(player().mice.getChangeList());
}

PickerRank MiceSelectWindow::rank(const cMice& stratagem) const {
  return {.power = static_cast<double>(stratagem.getPower()), .id = stratagem.id()};
}

void MiceSelectWindow::fillRow(Widget& row, const Pointer& stratagem) {
  showInfoCard(row, *stratagem, "ImageView_1531");
  showCosts(row, *stratagem);
}

// Needs at least one picked stratagem, since `front()` is taken unchecked. The window is replaced
// only from the callback handed to the request.
void MiceSelectWindow::onOk(const List& stratagems) {
  const auto placed = bind([this] { windows().replaceWindow(kStratagemListWindow, PageParams{0}); });
  get<MiceProxy>().change(stratagems.front()->id(), slot_, placed);
}

void MiceSelectWindow::onClose() {
  windows().replaceWindow(kStratagemListWindow);
}

}  // namespace tripod
