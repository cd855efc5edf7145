#pragma once

#include <string>
#include <vector>

#include "data/units.h"
#include "model/quest_goal.h"

namespace tripod {

class Player;
struct QuestRow;
struct QuestDailyRow;

/// A main-quest chain as its list row shows it: the step after the claimed ones, or the last when all are claimed.
struct MainQuestStep {
  enum State { kFinished = -1, kInProgress = 0, kClaimable = 1 };
  const QuestRow* step = nullptr;
  State state = kInProgress;
  /// 1 of 1 for a finished chain.
  QuestGoal goal;
};

/// One row for each chain from the first up to the last before a gap, in the order of the chains.
std::vector<MainQuestStep> mainQuestSteps(const Player& player);

struct DailyQuestStep {
  enum State { kTaken = 0, kInProgress = 1, kClaimable = 2 };
  const QuestDailyRow* quest = nullptr;
  State state = kInProgress;
  Amount count = 0;
};

/// The daily quests that today's counts name, in their order; with `byLevel` only those that the lord's level lists.
std::vector<DailyQuestStep> dailyQuestSteps(const Player& player, bool byLevel);

/// Whether the player has yet to sign in today. A missed day ends the run: `role.sign_in_day` becomes 0.
bool checkSignIn(Player& player);

bool hasDailyQuestToClaim(const Player& player);
bool hasMainQuestToClaim(const Player& player);

/// The lord's way through the present level.
double experiencePercent(const Player& player);

/// The role in the form in which distribution channels are told of it.
std::string roleReport(const Player& player);
bool wantsRoleReport(std::string_view channel);

}  // namespace tripod
