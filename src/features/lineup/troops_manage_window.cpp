/*
 * Edits the formation and the order of the troops, and keeps both local until they are saved.
 * order_ maps slots to troop numbers, and rebuild() redraws the whole editor from it and
 * formation_. A single touch handler on the panel does the dragging: a drop on another head swaps
 * two entries of order_ and rebuilds. save() sends the hero ids in slot order, and the window goes
 * back to the lineup when FormationSaved arrives.
 */
#include "features/lineup/troops_manage_window.h"

#include <fmt/core.h>

#include <numeric>

#include "common/guide/help_nav_overlay.h"
#include "model/hero.h"
#include "model/role.h"
#include "model/role_troops.h"
#include "proxy/troops_proxy.h"
#include "shell/item_icon.h"
#include "shell/params/lineup_params.h"

namespace tripod {
namespace {

struct FormationPanel {
  const char* panel;
  const char* mark;
  const char* picture;
};

constexpr std::array<FormationPanel, 3> kFormations{
    {{"pnl_1", "img_bg", "troops_tian"}, {"pnl_2", "img_bg", "troops_di"}, {"pnl_3", "img_selected", "troops_ren"}}};
constexpr std::array kRows{575.0, 420.0, 265.0};
constexpr std::array kColumns{100.0, 235.0, 370.0, 505.0};
/// Where the finger holds a dragged head, as a share of its size.
constexpr double kGrip = 0.45;

std::string headName(int slot) {
  return fmt::format("pnl_head_{}", slot + 1);
}

}  // namespace

void TroopsManageWindow::create(const WindowParams&) {
  ui().onTap("btn_close", [this] { windows().replaceWindow(kLineupWindow); });
  ui().onTap("btn_ok", [this] { save(); });
  for (int id = 1; id <= std::ssize(kFormations); ++id) {
    ui().onTap(kFormations[id - 1].panel, [this, id] { choose(id); });
  }
  find("pnl_touch").onTouch([this](const Touch& touch) { drag(touch); });
  listen<FormationSaved>([this] { windows().replaceWindow(kLineupWindow, UpdateParams{}); });
}

void TroopsManageWindow::onEnter(const WindowParams&) {
  hideBars();
  get<HelpNavOverlay>().hide();
  // A formation id that the table does not know falls back to 1, so layOutGrid() has a row to
  // read.
  formation_ = tables().BasicTroops.find(player().role.troop_id) ? player().role.troop_id : 1;
  // Each entry starts as troops 1, 2, 3 and so on; an order that was not saved is dropped.
  std::iota(order_.begin(), order_.end(), 1);
  rebuild();
}

void TroopsManageWindow::rebuild() {
  showFormations();
  find("pnl_touch").removeAllChildren();
  // The heads have just been removed, so a drag in progress has nothing left to move.
  dragged_.reset();

  const RoleTroops& troops = player().troops;
  const std::vector<Vec2> positions = layOutGrid();
  headCount_ = 0;
  // The tightest limit wins: 9 positions, 5 troops and a limit of 4 give 4 heads. addHead() raises
  // headCount_, which moves the loop on.
  while (headCount_ < std::min(std::ssize(positions), std::ssize(troops.data)) &&
         headCount_ < troops.getTroopMax().amount) {
    addHead(order_[headCount_], positions[headCount_]);
  }
}

void TroopsManageWindow::showFormations() {
  for (int id = 1; const FormationPanel& formation : kFormations) {
    const bool chosen = id++ == formation_;
    const Widget& panel = find(formation.panel);
    panel.setVisible(formation.mark, chosen);
    panel.setImage("img_text", fmt::format("{}{}.png", formation.picture, chosen ? "_2" : ""));
  }
}

std::vector<Vec2> TroopsManageWindow::layOutGrid() {
  const NumberList& widths = tables().BasicTroops[formation_].troops;
  std::vector<Vec2> positions;
  for (int row = 0, pad = 1; row < std::ssize(kRows); ++row) {
    for (int column = 0; column < std::ssize(kColumns); ++column) {
      const bool used = column < widths.at(row + 1);
      // Pad numbers run on over unused places, so the second row starts at img_pad_5. A row width
      // of 3 shows three pads and hides the fourth.
      ui().setVisible(fmt::format("img_pad_{}", pad++), used);
      if (used) positions.push_back({kColumns[column], kRows[row]});
    }
  }
  return positions;
}

void TroopsManageWindow::addHead(int sort, Vec2 position) {
  Widget& added = find("pnl_touch").addChild(find("pnl_item_1").clone());
  // The name ties the head to its slot, and head() finds it by that name: slot 0 is pnl_head_1.
  added.setName(headName(headCount_++));
  added.setPosition(position);
  added.setVisible(true);
  // Touches are handled by the panel beneath, not by the single head.
  added.setEnabled(false);

  const auto troop = player().troops.at(sort);
  if (const auto hero = troop ? troop->hero() : nullptr) {
    showIcon(added.find("head_bg"), hero->info());
    added.setText("lbl_name", hero->name());
    added.setTextColor("lbl_name", gradeColor(hero->info().grade));
  }
}

void TroopsManageWindow::choose(int formation) {
  // std::exchange() returns the former formation, so tapping the current one rebuilds nothing.
  if (std::exchange(formation_, formation) != formation) rebuild();
}

void TroopsManageWindow::save() {
  std::vector<int> heroes;
  // Covers the whole order, not only the heads on display, and skips troops without a hero: with
  // order 2, 1, 3 and troop 3 empty, the heroes of troops 2 and 1 are sent.
  for (const int sort : order_) {
    const auto troop = player().troops.at(sort);
    if (troop && troop->data.hero != 0) heroes.push_back(troop->data.hero);
  }
  get<TroopsProxy>().save(heroes, formation_);
}

void TroopsManageWindow::drag(const Touch& touch) {
  if (touch.phase == TouchPhase::kBegan) dragged_ = slotUnder(touch.point);
  // A touch that began beside the heads leaves dragged_ empty, so its later phases are ignored.
  if (!dragged_) return;

  Widget& held = head(*dragged_);
  switch (touch.phase) {
    case TouchPhase::kBegan: dragOrigin_ = held.position(); return held.setZ(1);
    case TouchPhase::kMoved:
      // A head 100 by 100 is placed 45 less than the finger on both axes, in the panel's own
      // coordinates.
      return held.setPosition(held.parent()->toLocal(touch.point) -
                              Vec2{held.size().width * kGrip, held.size().height * kGrip});
    case TouchPhase::kEnded:
    case TouchPhase::kCanceled: return drop(touch.point);
  }
}

void TroopsManageWindow::drop(Vec2 point) {
  // slotUnder() passes over the dragged head, which would otherwise be found under the finger
  // itself.
  if (const auto target = slotUnder(point)) {
    std::swap(order_[*dragged_], order_[*target]);
    return rebuild();
  }
  // Without a target the order is unchanged, so putting the head back in place and depth is
  // enough.
  head(*dragged_).setPosition(dragOrigin_);
  head(*dragged_).setZ(0);
  dragged_.reset();
}

Widget& TroopsManageWindow::head(int slot) const {
  return find(headName(slot));
}

std::optional<int> TroopsManageWindow::slotUnder(Vec2 point) const {
  for (int slot = 0; slot < headCount_; ++slot) {
    if (slot != dragged_ && head(slot).contains(point)) return slot;
  }
  return std::nullopt;
}

}  // namespace tripod
