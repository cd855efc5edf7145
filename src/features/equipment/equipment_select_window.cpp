/*
 * Runs one picker in two modes, chosen by the type of the parameters on entering: picking a piece
 * for a troop, or picking unworn pieces to sell. The mode, the catalog and the troop are stored
 * first, and listing, ranking, row filling, confirming and closing then read them. A sale reports
 * back through EquipSold, which lists the pieces again.
 */
#include "features/equipment/equipment_select_window.h"

#include <algorithm>

#include "common/display/info_card.h"
#include "model/equip_prices.h"
#include "model/formatters.h"
#include "model/role_equip.h"
#include "proxy/equip_proxy.h"
#include "proxy/troops_proxy.h"
#include "shell/params/lineup_params.h"

namespace tripod {
namespace {

/// Grade A, from which on a sale has to be confirmed.
constexpr int kPreciousGrade = 4;

}  // namespace

void EquipmentSelectWindow::onEnter(const WindowParams& params) {
  const auto* change = params.as<ChangeParams>();
  selling_ = params.is<EquipmentSaleParams>();
  catalog_ = change ? change->slot : params.get<EquipmentSaleParams>().catalog;
  troop_ = params.get<ChangeParams>().index;
  ui().setText("lbl_title", selling_ ? "出售装备" : "选择装备");
  ui().setText("btn_ok", selling_ ? "出售" : "确定");
  // Must come last, since the list and its ranking depend on the three fields set above.
  offerPieces(/*keepOrder=*/false);
}

void EquipmentSelectWindow::create(const WindowParams& params) {
  Picker::create(params);
  listen<EquipSold>([this] { offerPieces(/*keepOrder=*/true); });
}

void EquipmentSelectWindow::offerPieces(bool keepOrder) {
  const RoleEquip& owned = player().equip;
  // A sale starts from getNoEquipList and allows many ticks, while a troop chooses one from
  // everything owned.
  offer(inCatalog(selling_ ? owned.getNoEquipList() : owned.data, catalog_), selling_ ? Ticks::kMany : Ticks::kOne,
        keepOrder);
}

PickerRank EquipmentSelectWindow::rank(const cEquip& piece) const {
  // A sale has no troop to suit, so the rank is taken without a hero.
  return gearRank(piece, selling_ ? nullptr : troopHero(troop_).get(), RelationKind::kEquip);
}

void EquipmentSelectWindow::fillRow(Widget& row, const Pointer& piece) {
  showInfoCard(row, *piece, "ImageView_1531");
  showWearer(row, "lbl_equipt", piece->getEquipInStr());
  showAttributeLines(row, *piece);
  row.setVisible("img_gold", selling_);
  row.setVisible("lbl_gold", selling_);
  row.setText("lbl_gold", numberFormat1(static_cast<double>(saleValue(tables(), piece->info(), piece->level()))));
}

void EquipmentSelectWindow::onOk(const List& pieces) {
  if (!selling_) {
    return get<TroopsProxy>().equip(pieces.front()->id(), troop_);
  }
  // Grades 2 and 3 together are sold at once, while 2 and 4 together ask first. An empty list also
  // passes, and sell() then drops it.
  if (std::ranges::none_of(pieces, [](const Pointer& piece) { return piece->info().grade >= kPreciousGrade; })) {
    return sell(pieces);
  }
  // The answer comes later, when the reference `pieces` may be gone, so the picked list is read
  // again.
  confirm("出售装备中含有A级或以上的装备，是否继续出售", [this] { sell(picked()); });
}

void EquipmentSelectWindow::sell(const List& pieces) {
  std::vector<int> ids;
  for (const Pointer& piece : pieces) ids.push_back(piece->id());
  if (ids.empty()) return;
  get<EquipProxy>().sell(ids, bind([this](Amount silver) {
                           if (silver > 0) tell("出售成功，获得银两：" + std::to_string(silver));
                         }));
}

void EquipmentSelectWindow::onClose() {
  if (!selling_) return Picker::onClose();
  windows().replaceWindow(kEquipmentListWindow);
}

}  // namespace tripod
