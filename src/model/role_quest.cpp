/*
 * Checks daily quest flags and groups the main quests into chains by catalogue.
 */
#include "model/role_quest.h"

#include "data/fields.h"
#include "data/quest_rows.h"
#include "data/tables.h"

namespace tripod {

bool QuestInfo::isDailyOpen(int catalog) const {
  // The range is tested before the text is read; quest 3 has its flag at index 2.
  return catalog >= 1 && catalog <= daily_complete.size() && daily_complete.text()[catalog - 1] == '0';
}

void QuestInfo::fields(Fields& f) {
  f("daily_quest", daily_quest)("daily_complete", daily_complete)("main_quest_1", main_quest_1);
}

void RoleQuest::buildChains(const Tables& tables) {
  basic = groupRows(tables.BasicQuest, &QuestRow::catalog);
}

}  // namespace tripod
