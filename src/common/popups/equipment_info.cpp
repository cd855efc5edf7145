/*
 * Fills the popup with one piece's card, two of its attributes and, for an owned piece, the
 * buttons to the selection and enchanting windows. `show` does this in that order once `open` has
 * succeeded, and both buttons go through `leaveFor`, which switches the window and then drops the
 * popup.
 */
#include "common/popups/equipment_info.h"

#include "common/display/info_card.h"
#include "model/equip.h"
#include "shell/params/equipment_params.h"
#include "shell/params/lineup_params.h"

namespace tripod {

void ccEquipmentInfo::show(const EquipmentInfoParams& params) {
  if (!params.equipment || !open()) return;
  showInfoCard(ui(), *params.equipment, "ImageView_309");
  showAttributes(*params.equipment);
  offerActions(params);
}

void ccEquipmentInfo::showAttributes(const cEquip& piece) {
  const AttributeList attributes = piece.getAttributeList(piece.level());
  for (const int line : {1, 2}) {
    const AttributeEntry entry = attributes.at(line);
    const std::string label = "lbl_attr" + std::to_string(line);
    ui().setText(label + "_0", orBlank(entry.name));
    ui().setTextColor(label + "_0", attributeColor(entry));
    ui().setText(label, orBlank(entry.val_str));
  }
}

void ccEquipmentInfo::offerActions(const EquipmentInfoParams& params) {
  const cEquip& piece = *params.equipment;
  const bool owned = piece.id() != 0;
  ui().setVisible("img_ornament", !owned);

  auto& change = find("btn_change");
  change.setVisible(owned);
  // An owned piece opened from another window keeps the button in view, but disabled.
  change.setEnabled(owned && params.parent == kLineupWindow);
  // The handler outlives `params`, which is a reference, so it holds its own copy of the slot.
  change.onTap(
      [this, slot = ChangeParams{params.index, piece.info().type}] { leaveFor(kEquipmentSelectWindow, slot); });

  auto& enchant = find("btn_enchant");
  enchant.setVisible(owned);
  enchant.setEnabled(owned);
  enchant.onTap(
      [this, subject = EnchantParams{params.parent, piece.id()}] { leaveFor(kEquipmentEnchantWindow, subject); });
}

void ccEquipmentInfo::leaveFor(std::string window, WindowParams params) {
  windows().replaceWindow(std::move(window), std::move(params), Leave::kKeep);
  hideAtOnce();
}

}  // namespace tripod
