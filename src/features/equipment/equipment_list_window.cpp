/*
 * Lists the player's equipment for one type tab, highest grade first, with details, repair and
 * enhancement offered on each row. Tab taps, entering the screen and the answers to sales, repairs
 * and enhancements all lead to `catalogChange`, which reads the player's pieces afresh and has
 * `fillRow` fill the rows.
 */
#include "features/equipment/equipment_list_window.h"

#include <algorithm>

#include "base/numbers.h"
#include "common/controls/list_screen.h"
#include "common/display/info_card.h"
#include "common/popups/equipment_info.h"
#include "common/popups/one_key.h"
#include "features/equipment/equipment_repair.h"
#include "features/equipment/equipment_select_window.h"
#include "features/equipment/pieces.h"
#include "model/role_equip.h"
#include "proxy/equip_proxy.h"
#include "shell/params/equipment_params.h"

namespace tripod {

void EquipmentListWindow::create(const WindowParams&) {
  tabs_.attach(ui(), [this](int tab) { catalogChange(tab); });
  // Selected at creation, so that a tab is already current when `onEnter` reads it.
  tabs_.select(kAllTypes);
  ui().onTap("btn_sell",
             [this] { windows().replaceWindow(kEquipmentSelectWindow, EquipmentSaleParams{tabs_.current()}); });
  ui().onTap("btn_enchant_1key", [this] { askEnchantAll(client()); });
  // A sale or an enhancement may be answered only after the player has come back here.
  listen<EquipRepaired>([this] { catalogChange(tabs_.current()); });
  listen<EquipAllEnchanted>([this] { catalogChange(tabs_.current()); });
  listen<EquipSold>([this] { catalogChange(tabs_.current()); });
  listen<EquipEnchanted>([this] { catalogChange(tabs_.current()); });
}

void EquipmentListWindow::onEnter(const WindowParams&) {
  catalogChange(tabs_.current());
  showBars();
}

void EquipmentListWindow::catalogChange(int tab) {
  Pieces pieces = inCatalog(player().equip.data, tab);
  // The stable sort keeps pieces of equal grade in their previous order, so grades 3, 5, 3 become
  // 5, 3, 3 without the two 3s changing places.
  std::ranges::stable_sort(pieces, std::greater{}, [](const auto& piece) { return piece->info().grade; });
  // The refreshes pass the current tab back in; the list returns to its top only when `select`
  // reports true, and otherwise keeps its scroll position.
  const Scroll scroll = tabs_.select(tab) ? Scroll::kToTop : Scroll::kStay;
  showList(
      ui(), std::move(pieces), [this](Widget& row, const auto& piece) { fillRow(row, piece); }, scroll);
}

void EquipmentListWindow::fillRow(Widget& row, const std::shared_ptr<cEquip>& piece) {
  showInfoCard(row, *piece);
  row.setText("lbl_attack", numberToText(piece->getPower()));
  showWearer(row, "lbl_equipment", piece->getEquipInStr());
  showAttributeLines(row, *piece);
  offerActions(row, piece);
}

void EquipmentListWindow::offerActions(Widget& row, const std::shared_ptr<cEquip>& piece) {
  row.onTap("img_item_bg", [this, piece] { get<ccEquipmentInfo>().show({.equipment = piece, .parent = name()}); });

  auto& repair = row.find("btn_repair");
  repair.setVisible(piece->info().repair_equip > 0);
  repair.onTap([this, piece] { get<ccEquipmentRepair>().show(*piece); });

  auto& enchant = row.find("btn_enchant");
  const double height = row.size().height;
  // Beside a visible repair button this one mirrors it about the row's middle: in a row 100 high,
  // repair at 70 puts it at 30. Alone, it sits in the middle at 50.
  enchant.setY(repair.isVisible() ? height - repair.position().y : height / 2);
  // A piece can be enhanced only while it is below the player's level, so equal levels already
  // disable the button.
  enchant.setEnabled(player().level() > piece->level());
  enchant.onTap([this, id = piece->id()] {
    windows().replaceWindow(kEquipmentEnchantWindow, EnchantParams{name(), id});
  });
}

}  // namespace tripod
