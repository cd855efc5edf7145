/*
 * Manages the lord's stratagems together with the slots they are equipped in. The slots hold ids
 * and the collection the stratagems, so the queries match one against the other.
 */
#include "model/role_mice.h"

#include "data/fields.h"

namespace tripod {

void MiceSlots::fields(Fields& f) {
  f("role_skill_id1", role_skill_id1)("role_skill_id2", role_skill_id2)("role_skill_id3", role_skill_id3);
}

void MiceSlots::set(int slot, int id) {
  if (slot == 1) role_skill_id1 = id;
  if (slot == 2) role_skill_id2 = id;
  if (slot == 3) role_skill_id3 = id;
}

void RoleMice::init(const Json& reply) {
  Collection::init(reply["list"]);
  equip = readRecord<MiceSlots>(reply["equip"]);
}

Json RoleMice::toJson(Numbers numbers) const {
  return {{"list", Collection::toJson(numbers)}, {"equip", writeRecord(equip, numbers)}};
}

RoleMice::List RoleMice::getNoEquipList() const {
  return where([&](const cMice& stratagem) { return !equip.ids().contains(stratagem.id()); });
}

RoleMice::List RoleMice::getNoEquipListOutID(int id) const {
  List others = getNoEquipList();
  // An unknown id finds null, which matches no entry, so the list stays whole.
  std::erase(others, find(id));
  return others;
}

RoleMice::List RoleMice::getChangeList() const {
  std::vector<int> equippedTypes;
  for (const int id : equip.ids()) {
    // An empty slot, or an id no longer held, finds nothing and blocks no type.
    if (const Pointer stratagem = find(id)) equippedTypes.push_back(stratagem->data.skill_id);
  }
  // This also leaves out the equipped stratagems themselves, as their own types are in the list.
  return where([&](const cMice& stratagem) { return std::ranges::count(equippedTypes, stratagem.data.skill_id) == 0; });
}

}  // namespace tripod
