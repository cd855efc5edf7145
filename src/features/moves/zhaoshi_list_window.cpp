/*
 * Lists the player's moves by grade, built anew on entry and after an upgrade event. A row leads
 * to the info popup or to the upgrade window, and both are told that this window is the parent.
 */
#include "features/moves/zhaoshi_list_window.h"

#include <algorithm>

#include "common/controls/list_screen.h"
#include "common/display/info_card.h"
#include "common/popups/zhaoshi_info.h"
#include "model/role_skills.h"
#include "proxy/skills_proxy.h"
#include "shell/params/move_params.h"

namespace tripod {

void ZhaoshiListWindow::create(const WindowParams&) {
  ui().setEnabled("btn_page0", false);
  // An upgrade answered after the player came back from its screen: the moves that it fed are gone.
  listen<SkillUpgraded>([this] { catalogChange(); });
}

void ZhaoshiListWindow::onEnter(const WindowParams&) {
  showBars();
  catalogChange();
}

void ZhaoshiListWindow::catalogChange() {
  // Sorts a copy, which leaves the player's own order alone. The stable sort keeps moves of equal
  // grade in that order: grades 2, 3, 2 become 3, 2, 2 with the first 2 still ahead of the second.
  auto moves = player().skills.data;
  std::ranges::stable_sort(moves, std::greater{}, [](const auto& move) { return move->info().grade; });
  showList(ui(), std::move(moves), [this](Widget& row, const auto& move) { fillRow(row, move); });
}

void ZhaoshiListWindow::fillRow(Widget& row, const std::shared_ptr<cSkill>& move) {
  showInfoCard(row, *move);
  row.setVisible("lbl_type", false);
  showWearer(row, "lbl_equipment", move->getEquipInStr());
  row.onTap("img_item_bg", [this, move] { get<ccZhaoShiInfo>().show({.skill = move, .parent = kName}); });
  row.onTap("btn_enchant", [this, id = move->id()] {
    windows().replaceWindow(kMoveEnchantWindow, MoveEnchantParams{.parent = kName, .id = id}, Leave::kKeep);
  });
}

}  // namespace tripod
