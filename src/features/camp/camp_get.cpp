#include "features/camp/camp_get.h"

#include "base/numbers.h"
#include "proxy/camp_proxy.h"
#include "shell/item_icon.h"
#include "shell/params/battle_params.h"

namespace tripod {

void ccCampGet::show(const CampReward& reward) {
  if (!open()) return;
  ui().setText("lbl_desc", "");
  ui().setText("lbl_exp", reward.add_camp_exp);
  ui().setText("lbl_honor", reward.inc_honour);
  ui().onTap("btn_ok", [this] { hide(); });

  // The first of the gains is the merit.
  const bool hasItem = reward.items_list.size() > 1;
  ui().setVisible("pnl_item", hasItem);
  ui().setVisible("img_seal", !hasItem);
  if (hasItem) showItem(reward.items_list[1]);
}

void ccCampGet::followBattles() {
  signals().connect<CampRewardDue>(lifetime(), [this](const CampRewardDue& due) { show(due.camp_data); });
}

void ccCampGet::showItem(const DisplayItem& item) {
  const Widget& panel = find("pnl_item");
  showIcon(panel.find("img_item_bg"), item);
  panel.setText("lbl_desc", item.desc);
  // An amount that is no plain number is a large one, such as "2万".
  const bool several = !item.amount.empty() && parseNumber(item.amount).value_or(2) > 1;
  panel.setText("lbl_name", several ? item.name + " x" + item.amount : item.name);
  panel.setTextColor("lbl_name", gradeColor(item.grade));
}

void ccCampGet::onHide() {
  signals().emit(CampUpdated{});
}

}  // namespace tripod
