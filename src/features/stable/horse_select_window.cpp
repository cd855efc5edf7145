/*
 * Runs one picker for three uses: changing a troop's mount, choosing a donor and releasing mounts.
 * `onEnter` sets `troop_` and `select_` before it offers mounts, and the later steps branch on
 * them. A troop's change goes straight to `TroopsProxy`, while other choices return through the
 * opener's callback.
 */
#include "features/stable/horse_select_window.h"

#include "common/display/info_card.h"
#include "model/formatters.h"
#include "model/role_horse.h"
#include "proxy/troops_proxy.h"
#include "shell/params/lineup_params.h"

namespace tripod {

void HorseSelectWindow::onEnter(const WindowParams& params) {
  if (const auto* change = params.as<ChangeParams>()) {
    troop_ = change->index;
    // Drops the callbacks and the release flag of an earlier selection.
    select_ = {};
    announceTicks(true);
    return offer(player().horse.data);
  }
  troop_ = 0;
  select_ = params.get<MountSelectParams>();
  // The guide waits for a mount picked, not for one marked for release.
  announceTicks(!select_.release);
  offer(select_.candidates, select_.release ? Ticks::kMany : Ticks::kOne);
}

void HorseSelectWindow::onClose() {
  // The opener's own way back is used only outside a troop's change.
  if (troop_ > 0 || !select_.onClose) return Picker::onClose();
  select_.onClose();
}

PickerRank HorseSelectWindow::rank(const cHorse& mount) const {
  return gearRank(mount, troop_ > 0 ? troopHero(troop_).get() : nullptr, RelationKind::kHorse);
}

void HorseSelectWindow::fillRow(Widget& row, const Pointer& mount) {
  showInfoCard(row, *mount, "ImageView_1531");
  row.setText("lbl_talent", mount->getTalentStr());
  showWearer(row, "lbl_desc", mount->getEquipInStr());
  const AttributeEntry first = mount->getAttributeList(mount->level()).at(1);
  row.setText("lbl_attr0_name", orBlank(first.name.empty() ? "" : first.name + "："));
  row.setText("lbl_attr0", orBlank(first.val_str));
}

void HorseSelectWindow::onOk(const List& mounts) {
  if (troop_ > 0) {
    return get<TroopsProxy>().horse(mounts.front()->id(), troop_);
  }
  if (!select_.onChosen) return;
  if (!select_.release) return select_.onChosen(mounts, scope());
  // Releasing one mount of grade 2 and one of grade 4 gives 400 + 800 = 1200 merit. A sum of 0
  // ends here, with no question and no release.
  int merit = 0;
  for (const auto& mount : mounts) merit += kMeritPerGrade * mount->info().grade;
  if (merit <= 0) return;
  confirm("放生坐骑将得到" + std::to_string(merit) + "功勋，操作不可逆，是否放生坐骑？",
          [this, mounts] { select_.onChosen(mounts, scope()); });
}

}  // namespace tripod
