#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The daily quests, by their catalogue numbers.
enum class DailyQuest {
  kStages = 1,
  kTreasureStages,
  kEnchanting,
  kArenaFights,
  kCampTasks,
  kMountCatching,
  kUnsealing,
  kRecruiting,
};

/// The home screen, current under the quest popups, shows the gains of these two; elsewhere a late reply only
/// marks the claim.
struct DailyQuestClaimed {
  static constexpr auto kMethod = "daily_complete";
  DisplayItems data;
};

struct MainQuestClaimed {
  static constexpr auto kMethod = "main_quest";
  DisplayItems data;
};

/// The requests about quests.
class QuestProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("quest.getInfo"); }
  /// Counts actions towards a daily quest, in the background, unless its reward has been claimed today.
  void update_daily(DailyQuest catalog, int amount);
  void complete_daily(DailyQuest catalog);
  /// Claims a step of a main-quest chain; `index` is the step's `sort`.
  void main_get(int catalog, int index);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
