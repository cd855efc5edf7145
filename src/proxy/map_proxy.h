#pragma once

#include <optional>
#include <vector>

#include "proxy/proxy.h"
#include "proxy/quest_proxy.h"
#include "shell/params/battle_params.h"

namespace tripod {

/// How a campaign fight has ended, as the battle tells the server.
struct FightReport {
  int map_id = 0;
  bool won = false;
  /// ",index health maximum" for each of the attacker's heroes.
  std::string hp;
  bool skip = false;
};

/// The server has taken a fight's outcome. The record holds the result fields and the closing dialogue.
struct MapSaved {
  static constexpr auto kMethod = "map_save";
  BattleParams params;
};

/// The runs of a sweep are over, and their loot has been credited.
struct Swept {
  static constexpr auto kMethod = "sweeping";
  int map_id = 0;
  /// For each run and troop hero.
  Amount add_exp = 0;
  /// What each run has brought, in words.
  std::vector<std::string> runs;
  std::optional<int> up_level;
};

struct MapUpdated {
  static constexpr auto kMethod = "updateMapOK";
};

struct SweepWaitCleared {
  static constexpr auto kMethod = "clear_sweeping";
};

struct ChapterRewardTaken {
  static constexpr auto kMethod = "get_ap";
};

struct ChallengesReset {
  static constexpr auto kMethod = "resetBattle";
};

/// The requests about the campaign.
class MapProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("map.getInfo"); }
  /// Starts a stage's fight: the reply opens the battle screen, keeping the campaign map for the way back.
  void combat(int map_id);
  /// False when another request is pending. `onGiveUp` is called when no `MapSaved` is going to come.
  bool save(const FightReport& report, std::function<void()> onGiveUp = {});
  /// Fetches the progress anew.
  void update();
  void sweeping(int map_id, int times);
  void clear_sweeping();
  /// Takes a chapter's stamina reward.
  void get_ap(int map_big_id);
  /// Gives a treasure stage its challenges back.
  void resetBattle(int map_id);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onSaved(const Reply& reply);
  void onSwept(const Reply& reply);

  /// Null when the table lacks the stage that the reply names.
  const MapRow* stageOf(const Reply& reply) const;
  /// With the stage's dialogue for as long as the stage has no star.
  BattleParams takeBattle(const Reply& reply);
  std::string creditRun(const Json& run);
  /// Of the stage of a request that has been sent: one dropped as another is pending must not change what the
  /// pending one reports. A stage that the table lacks leaves the last one's.
  void expectQuestProgress(int map_id, int fights);
  void reportDailyQuest();

  DailyQuest pending_quest_kind_ = DailyQuest::kStages;
  int pending_quest_count_ = 1;
};

}  // namespace tripod
