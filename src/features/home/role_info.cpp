/*
 * Fills the lord's popup in two parts. show() writes what stays fixed while the popup is up, such
 * as name, level and refill rate; refresh() writes the resources and troops, and runs once a
 * second so that the times count down.
 */
#include "features/home/role_info.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/regeneration.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_troops.h"

namespace tripod {
namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

void ccRoleInfo::show() {
  if (!open()) return;
  const Role& role = player().role;
  ui().setText("lbl_name", role.char_name);
  ui().setText("lbl_guid", std::to_string(role.guid));
  ui().setText("lbl_level", levelText(player().level()));
  const auto lord = player().heros.getPlayer();
  // Without a lord among the heroes, the experience shows as 0.
  const Amount exp = lord ? lord->data.exp : 0;
  ui().setText("lbl_exp", ratioText(exp, tables().BasicExp[player().level()].hero_exp));
  // The interval is in seconds: 300 reads as 5 minutes. One interval serves the three resources,
  // so their labels share one text.
  const double minutes = static_cast<double>(player().config.action_point_refresh_interval) / kSecondsPerMinute;
  for (const char* label : {"lbl_junliang_1", "lbl_ap_1", "lbl_junling_1"}) {
    ui().setText(label, fmt::format("每{}分钟恢复1点", numberToText(minutes)));
  }
  // The first call fills the labels at once rather than a second later.
  refresh();
  every(1, [this] { refresh(); });
}

void ccRoleInfo::refresh() {
  const Role& role = player().role;
  const Config& config = player().config;
  // One row for each resource: its two labels, the amount, the cap and the stamp its refill is
  // reckoned from.
  const struct {
    const char* value;
    const char* time;
    int current;
    int most;
    Seconds stamp;
  } resources[] = {{"lbl_junliang", "lbl_junliang_time", role.hay, config.max_hay, role.hay_stamp},
                   {"lbl_ap", "lbl_ap_time", role.action_point, config.max_action_point, role.ap_stamp},
                   {"lbl_junling", "lbl_junling_time", role.order, config.max_order, role.order_stamp}};
  for (const auto& resource : resources) {
    ui().setText(resource.value, ratioText(resource.current, resource.most));
    // The second argument is the number of points missing: 20 of 50 leaves 30 to regain.
    const Seconds left = untilFull(resource.stamp, resource.most - resource.current,
                                   config.action_point_refresh_interval, player().now());
    // Zero or less means there is nothing to wait for, and the label shows a zero time.
    ui().setText(resource.time, left > 0 ? numberToTime(left) + "后恢复满" : "00:00:00");
  }
  ui().setText("lbl_troops",
               ratioText(static_cast<Amount>(player().troops.data.size()), player().troops.getTroopMax().amount));
}

}  // namespace tripod
