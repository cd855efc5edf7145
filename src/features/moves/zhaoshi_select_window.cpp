/*
 * Offers the player's moves for one slot of a troop and sends the chosen one. The troop and slot
 * are stored before the offer, because the ranking depends on the troop's hero.
 */
#include "features/moves/zhaoshi_select_window.h"

#include "common/display/info_card.h"
#include "model/role_skills.h"
#include "proxy/troops_proxy.h"
#include "shell/params/lineup_params.h"

namespace tripod {

void ZhaoshiSelectWindow::onEnter(const WindowParams& params) {
  const auto& slot = params.get<ChangeParams>();
  troop_ = slot.index;
  slot_ = slot.slot;
  offer(player().skills.data);
}

PickerRank ZhaoshiSelectWindow::rank(const cSkill& move) const {
  return gearRank(move, troopHero(troop_).get(), RelationKind::kSkill);
}

void ZhaoshiSelectWindow::fillRow(Widget& row, const Pointer& move) {
  showInfoCard(row, *move, "ImageView_1531");
  showWearer(row, "lbl_equipment", move->getEquipInStr(), "装备于：");
}

// Only the first move is used, and the list must not be empty.
void ZhaoshiSelectWindow::onOk(const List& moves) {
  get<TroopsProxy>().skill(moves.front()->id(), troop_, slot_);
}

}  // namespace tripod
