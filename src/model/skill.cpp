/*
 * Answers for one move from its row and its level. The move does not record who wears it: the
 * troops hold that, and are searched or changed through the player.
 */
#include "model/skill.h"

#include "model/role_troops.h"

namespace tripod {

std::vector<AttributeEntry> cSkill::getAttributeList(int atLevel) const {
  return AttributeList(info().attribute, atLevel).list;
}

std::string cSkill::getTypeStr() const {
  if (info().type == 0) return "被动";
  // Both tables count from 1, so catalog 1 with sort 2 gives "天赋群体".
  return Table<std::string>{"天赋", "普通"}[static_cast<int>(info().catalog)] +
         Table<std::string>{"单体", "群体", "血最少"}[static_cast<int>(info().sort)];
}

std::string cSkill::desc() const {
  return info().effect1.empty() ? info().desc : info().fillDesc(level());
}

std::optional<std::string> cSkill::getEquipInStr() const {
  return player().troops.wearerOf(id(), kSkillSlots);
}

void cSkill::outTroop() {
  player().troops.takeOff(id(), kSkillSlots);
}

}  // namespace tripod
