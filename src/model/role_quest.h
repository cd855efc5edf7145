#pragma once

#include <vector>

#include "data/flag_string.h"
#include "data/number_list.h"
#include "data/table.h"

namespace tripod {

class Fields;
class Tables;
struct QuestRow;

struct QuestInfo {
  /// Today's progress and claims, by daily quest.
  NumberList daily_quest;
  FlagString daily_complete;
  /// The steps claimed, by main-quest chain.
  NumberList main_quest_1;

  /// Whether that daily quest's reward is still to be had today. Only a flag that is there and reads "0" says so.
  bool isDailyOpen(int catalog) const;
  void fields(Fields& f);
};

struct RoleQuest {
  QuestInfo info;
  /// The main-quest chains by catalogue; the initial load builds them.
  Table<std::vector<const QuestRow*>> basic;

  void buildChains(const Tables& tables);
};

}  // namespace tripod
