/*
 * Fills the repair popup from one piece and sends the repair when its button is tapped. The
 * piece's type row supplies the picture, the honour needed, the materials and the type that the
 * repair leads to, and the player's role and items supply what is owned against each need.
 */
#include "features/equipment/equipment_repair.h"

#include <algorithm>

#include "common/display/info_card.h"
#include "common/display/requirement_label.h"
#include "features/equipment/pieces.h"
#include "model/role.h"
#include "model/role_items.h"
#include "proxy/equip_proxy.h"

namespace tripod {
namespace {

constexpr std::size_t kMaterialPanels = 3;

}  // namespace

void ccEquipmentRepair::show(const cEquip& piece) {
  if (!open()) return;
  update(piece);
  // The tap comes after this call has returned, so the handler keeps the id and not the reference
  // to the piece.
  ui().onTap("btn_repair", [this, id = piece.id()] {
    hide();
    get<EquipProxy>().repair(id);
  });
}

void ccEquipmentRepair::update(const cEquip& piece) {
  const EquipRow& type = piece.info();
  showInfoCard(ui(), piece);
  ui().setImage("img_item", largePicture(type.icon));
  showRequirement(find("lbl_honour"), player().role.honour, type.req_honour);

  // A temporary piece of the type named by repair_equip, at the same level, gives the values after
  // the repair. A level 12 piece is compared with level 12 of that type.
  const cEquip repaired(player(), {.equip_id = type.repair_equip, .level = piece.level()});
  showAttributeChange(ui(), "lbl_attr1_0_0_Copy1", piece.getAttributeList(piece.level()),
                      repaired.getAttributeList(piece.level()));
  showMaterials(type);
}

void ccEquipmentRepair::showMaterials(const EquipRow& type) {
  // Needs past the third have no panel and are left out.
  for (std::size_t index = 0; index < std::min(type.req_item.size(), kMaterialPanels); ++index) {
    const ItemNeed& need = type.req_item[index];
    auto& panel = find("pnl_item_" + std::to_string(index + 1));
    showTypeCard(panel, tables().BasicItems[need.id], "item_bg");
    showRequirement(panel.find("lbl_amount"), player().items.getItemAmountById(need.id), need.amount, kWhite);
    panel.setVisible(true);
  }
}

}  // namespace tripod
