/*
 * Shows the salary that the legion's level and the player's title earn, with its price in
 * contribution. A tap asks the proxy for it, and the page redraws when the drawn salary is
 * announced, which lets the button follow the new state.
 */
#include "features/legion/ui_juntuan_salary.h"

#include <fmt/core.h>

#include "data/legion_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "model/display_item.h"
#include "model/player.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"
#include "shell/item_icon.h"

namespace tripod {

uiJunTuanSalary::uiJunTuanSalary(Client& client)
    : Page(client, {"brisko/juntuan_salary_ui.json", "jt_btn_salary", "俸禄"}) {}

void uiJunTuanSalary::create() {
  ui().onTap("btn_get", [this] { get<JunTuanProxy>().daily_reward(); });
}

void uiJunTuanSalary::onShow() {
  listen<LegionSalaryDrawn>([this] { update(); });
}

void uiJunTuanSalary::update() {
  const auto& info = player().juntuan.info;
  // legionSalary hands back a reference to a row, so an empty table is turned away first.
  if (!info || tables().BasicJunTuanReward.rows.empty()) return;
  const JunTuanRewardRow& salary = legionSalary(tables().BasicJunTuanReward, info->level, info->title);
  const DisplayItems items = rewardToList(tables(), salary.reward);
  // Slots count from 1 and items from 0. A reward of one item fills pnl_item1 from items[0] and
  // hides pnl_item2; a third item would not show.
  for (int slot = 1; slot <= 2; ++slot) {
    Widget& panel = find(fmt::format("pnl_item{}", slot));
    const bool filled = slot <= std::ssize(items);
    panel.setVisible(filled);
    if (!filled) continue;
    const DisplayItem& item = items[slot - 1];
    showIcon(panel.find("img_head"), item);
    panel.setText("lbl_amount", item.amount);
  }
  ui().setText("lbl_use", fmt::format("消耗贡献：{}", salary.req_integral));
  ui().setText("lbl_level", fmt::format("军团等级：{}", info->level));
  ui().setText("lbl_duty", fmt::format("当前职位：{}", Config::guild_title(info->title)));
  // Anything but 0 in daily disables the button.
  ui().setEnabled("btn_get", info->daily == 0);
}

}  // namespace tripod
