#include "features/stratagems/mice_info.h"

#include "common/display/info_card.h"
#include "features/stratagems/stratagem_params.h"
#include "model/mice.h"

namespace tripod {

void ccMiceInfo::show(const std::shared_ptr<cMice>& stratagem, int slot) {
  if (!stratagem || !open()) return;
  showInfoCard(ui(), *stratagem, "ImageView_309");
  ui().setText("lbl_attr1", std::to_string(stratagem->info().energy));
  ui().setText("lbl_attr2", std::to_string(stratagem->info().round));
  // The screen beneath is torn down at once, and the popup zooms out over the next.
  ui().onTap("btn_change", [this, slot] {
    windows().replaceWindow(kStratagemSelectWindow, MiceSelectParams{slot});
    hide();
  });
  ui().onTap("btn_enchant", [this, id = stratagem->id()] {
    windows().replaceWindow(kStratagemEnchantWindow, MiceEnchantParams{.id = id, .page = 0});
    hide();
  });
}

}  // namespace tripod
