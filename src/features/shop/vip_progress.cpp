/*
 * Fills a VIP block from the role's current level and the table row of the next level.
 */
#include "features/shop/vip_progress.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "common/display/progress.h"
#include "data/shop_rows.h"
#include "data/tables.h"
#include "engine/widgets/widget.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_pay.h"

namespace tripod {

void showVipProgress(Widget& block, const Player& player) {
  const Role& role = player.role;
  block.setText("lbl_level", role.vip);
  const VipRow* next = player.tables.BasicVip.find(role.vip + 1);
  // No row for the next level means that the top is reached, so the bar is full and the remaining
  // texts are emptied.
  if (!next) {
    block.setText("lbl_hornor", "已经满级");
    block.setText("lbl_charge", "");
    block.setText("lbl_exp", "");
    block.setPercent("LoadingBar_exp", 100);
    return;
  }

  // The cast keeps fractions in the division below. With 1000 needed and 400 earned, 600 is
  // missing.
  const auto missing = static_cast<double>(next->exp - role.vip_exp);
  block.setText("lbl_hornor", fmt::format("VIP{}", role.vip + 1));
  block.setText("lbl_charge", "再充值" + numberToText(missing / kIngotsPerMoney) + "元");
  showProgress(block, "LoadingBar_exp", role.vip_exp, next->exp);
}

}  // namespace tripod
