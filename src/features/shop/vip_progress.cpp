#include "features/shop/vip_progress.h"

#include <fmt/core.h>

#include <cmath>

#include "base/numbers.h"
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
  if (!next) {
    block.setText("lbl_hornor", "已经满级");
    block.setText("lbl_charge", "");
    block.setText("lbl_exp", "");
    block.setPercent("LoadingBar_exp", 100);
    return;
  }

  const auto exp = static_cast<double>(role.vip_exp);
  const auto needed = static_cast<double>(next->exp);
  block.setText("lbl_hornor", fmt::format("VIP{}", role.vip + 1));
  block.setText("lbl_charge", "再充值" + numberToText((needed - exp) / kIngotsPerMoney) + "元");
  block.setText("lbl_exp", fmt::format("{}/{}", role.vip_exp, next->exp));
  block.setPercent("LoadingBar_exp", std::floor(exp / needed * 100));
}

}  // namespace tripod
