/*
 * Fills the player bar from the player's data whenever a screen shows it or `RoleChanged` arrives.
 * Stamina is also redrawn each second, so it keeps up without a signal.
 */
#include "common/bars/top_role_info.h"

#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "shell/signals.h"
#include "shell/z_order.h"

namespace tripod {
namespace {

constexpr double kNameToLevel = 20;

}  // namespace

ccTopRoleInfo::ccTopRoleInfo(Client& client) : View(client) {
  signals().connect<RoleChanged>(lifetime(), [this](const RoleChanged&) { update(); });
}

void ccTopRoleInfo::show(Node& scene) {
  // A bar already in this scene is only redrawn; another scene needs a new build and a new timer.
  if (!isBuilt() || ui().parent() != &scene) {
    build("brisko/top_role_info_ui.json", scene).setZ(z_order::kBars);
    every(1, [this] { showStamina(); });
  }
  update();
}

void ccTopRoleInfo::update() {
  if (!isBuilt()) return;
  const Role& role = player().role;
  Widget& name = find("lbl_name");
  name.setText(role.char_name);
  Widget& level = find("lbl_level");
  level.setText(levelText(player().level()));
  // The name's text must be set before this, as its width decides the place: x = 100 and a width
  // of 80 put the level at 200.
  level.setX(name.position().x + name.size().width + kNameToLevel);
  ui().setText("lbl_gold", numberFormat(static_cast<double>(role.gold)));
  ui().setText("lbl_stone", role.stone);
  showStamina();
}

void ccTopRoleInfo::showStamina() {
  ui().setText("lbl_action_point", ratioText(player().role.action_point, player().config.max_action_point));
}

}  // namespace tripod
