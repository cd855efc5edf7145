#pragma once

#include <optional>

#include "combat/battle_record.h"
#include "data/camp_rows.h"
#include "proxy/proxy.h"
#include "shell/params/camp_params.h"

namespace tripod {

/// A task has been done and paid.
struct CampTaskDone {
  static constexpr auto kMethod = "gw";
  CampTaskType type = CampTaskType::kNone;
  int old_gw_id = 0;
  /// The fight of a battle task, if the reply held one that can be replayed.
  std::optional<combat::BattleRecord> result;
  bool answeredRight = false;
  CampReward reward;
};

/// The camp's level, its task or the player's orders may have changed.
struct CampUpdated {
  static constexpr auto kMethod = "update";
};

struct BowlUpgraded {
  static constexpr auto kMethod = "jubaopen_up";
};

struct BowlCollected {
  static constexpr auto kMethod = "jubaopen_get";
};

struct TowerUpgraded {
  static constexpr auto kMethod = "tongquetai_up";
};

struct CampRankLoaded {
  static constexpr auto kMethod = "getRank";
};

/// The requests about the camp.
class CampProxy final : public PROXY {
 public:
  enum class Payment { kSilver = 1, kIngots };

  using PROXY::PROXY;

  void create() override { load("camp.getInfo"); }
  /// Loads the camp afresh, then opens its window.
  void getInfo();
  void getRank();

  /// Both put a hero into a deputy slot, from 1, and then open the deputies' window.
  void add_fujiang(int id, int index) { appoint("camp.add_fujiang", id, index); }
  void change_fujiang(int id, int index) { appoint("camp.change_fujiang", id, index); }

  void jubaopen_up();
  void jubaopen_get();
  void tongquetai_up();

  /// Does the present task; a quiz is done by answering it, with an option from 1.
  void gw() { doTask(Json::record()); }
  void answer_question(int answer) { doTask({{"answer", answer}}); }
  void gw_refuse();
  /// Tries to catch the wild mount, and tells the player how it went.
  void horse_catch(Payment type);

 private:
  void appoint(std::string command, int id, int index);
  void doTask(Json body);
  /// Takes those fields of the camp record from the reply.
  void copy(const Reply& reply, std::initializer_list<const char*> fields) const;
  void onGWCompleteHandler(const Reply& reply);
  void onHorseCatchCompleteHandler(const Reply& reply);
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
