/*
 * Shows the players who can be robbed for one move and starts the fight. The target list arrives
 * with the window's parameters and is kept, since its skill id is needed again for robbing and for
 * asking for a new list. A successful request ends in the battle window, which replaces this one
 * and has the activity hall as its parent.
 */
#include "features/events/piece_rob_window.h"

#include <fmt/core.h>

#include "common/controls/list_screen.h"
#include "common/display/player_row.h"
#include "common/popups/recover_ap.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "model/player.h"
#include "model/regeneration.h"
#include "model/role.h"
#include "shell/params/battle_params.h"

namespace tripod {
namespace {

/// The fragments page, counted from 1, when every earlier page of the hall is listed.
constexpr int kFragmentsPage = 8;

}  // namespace

// The provisions are written once; the rows change with each refresh.
void PieceRobWindow::create(const WindowParams&) {
  ui().setText("lbl_junliang", fmt::format("军粮：{}/{}", player().role.hay, player().config.max_hay));
  ui().onTap("btn_refresh", [this] { refresh(); });
  ui().onTap("btn_close", [this] { windows().replaceWindow(kActivityWindow, PageParams::fromOne(kFragmentsPage)); });
  showBars();
}

void PieceRobWindow::onEnter(const WindowParams& params) {
  // Taken at each entry, so the rows and the skill id used by rob() and refresh() come from the
  // same list.
  targets_ = params.get<RobParams>().targets;
  showTargets();
}

void PieceRobWindow::showTargets() {
  showList(
      ui(), targets_.list, [this](Widget& row, const RobTarget& target) { fillRow(row, target); }, Scroll::kToTop);
}

void PieceRobWindow::fillRow(Widget& row, const RobTarget& target) const {
  showPlayerRow(row, client(),
                {.guid = target.guid,
                 .name = target.char_name,
                 .level = target.level,
                 .power = target.power,
                 .heroType = target.hero_id});
  row.setText("lbl_item", tables().BasicItems[target.item_id].name);
  // Holds its own copy of the target, so the tap does not depend on the list the row was filled
  // from.
  row.onTap("btn_rob", [this, target] { rob(target); });
}

void PieceRobWindow::rob(const RobTarget& target) const {
  // The provisions are brought up to date before the test, as a stale count could refuse a fight
  // the player can afford. With none left, the recovery popup is offered and no request is sent.
  updateHay(player());
  if (player().role.hay < 1) return get<ccRecoverAp>().show(ccRecoverAp::Kind::kHay);
  get<PieceProxy>().rob(targets_.skill_id, target.guid, target.item_id,
                        bind([this](const PieceFought& fight) { openBattle(fight); }));
}

void PieceRobWindow::openBattle(const PieceFought& fight) const {
  // A reply without a fight to show leaves the player on this window.
  if (!fight.result || !fight.result->retval) return;
  BattleParams battle{.parent = kActivityWindow, .result = *fight.result};
  // The items come beside the fight's result in the reply; the battle window gets one result, so
  // they are put into it.
  battle.result.retval->items_list = fight.items_list;
  windows().replaceWindow(kBattleWindow, std::move(battle));
}

void PieceRobWindow::refresh() const {
  get<PieceProxy>().getList(targets_.skill_id);
}

}  // namespace tripod
