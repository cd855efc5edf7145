/*
 * Joins a piece's record with its type row and the player's troops: attributes are worked out
 * afresh at each call, and the troops find a worn piece by its id and slot.
 */
#include "model/equip.h"

#include "data/fields.h"
#include "data/number_list.h"
#include "model/role_troops.h"

namespace tripod {

void EquipData::fields(Fields& f) {
  f("id", id)("equip_id", equip_id)("level", level)("exp", exp);
}

EquipData EquipData::gained(const NumberList& instance) {
  return {instance.at(1), instance.at(2), instance.at(3)};
}

AttributeList cEquip::getAttributeList(int atLevel) const {
  AttributeList attributes(info().attribute, atLevel);
  if (const GeniusRow* talent = player().tables.BasicGenius.find(info().genius_id)) {
    attributes.addTalent(*talent);
    // The grade goes on the last entry of the list, so this has to follow addTalent directly,
    // before anything else is appended.
    attributes.list.back().color_grade = talent->grade;
  }
  return attributes;
}

std::optional<std::string> cEquip::getEquipInStr() const {
  return player().troops.wearerOf(id(), slotAt(kEquipSlots, info().type));
}

void cEquip::outTroop() {
  player().troops.takeOff(id(), slotAt(kEquipSlots, info().type));
}

}  // namespace tripod
