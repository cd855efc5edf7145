#pragma once

#include <optional>
#include <vector>

#include "proxy/proxy.h"

namespace tripod {

struct FormationSaved {
  static constexpr auto kMethod = "save_success";
};

struct HeroExchanged {
  static constexpr auto kMethod = "exchange_success";
};

struct HeroAdded {
  static constexpr auto kMethod = "add_success";
};

struct SoldierAmountUpdated {
  static constexpr auto kMethod = "soldier_update_amount";
};

/// The troops have been refilled in one go.
struct SoldiersRefilled {
  static constexpr auto kMethod = "1keySoldier";
  /// 1 when the reserve did not suffice; without it there is nothing to report.
  std::optional<int> b_gou;

  bool fellShort() const { return b_gou == 1; }
};

/// The requests about the lineup. `sort` names a troop, from 1.
class TroopsProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("troops.getList"); }

  /// Orders the troops by their heroes' ids and chooses the formation.
  void save(const std::vector<int>& troops, int troop_id);
  /// Both call `done` after the lineup has changed.
  void exchange(int sort, int id, std::function<void()> done);
  void add(int id, std::function<void()> done);

  // These put an object into a troop's slot, and then bring the lineup screen back, from wherever the player is.

  void equip(int id, int sort);
  /// `index` is the move slot, 1 or 2.
  void skill(int id, int sort, int index);
  void horse(int id, int sort);
  /// `id` is a soldier type.
  void soldier(int id, int sort, int amount);

  void soldier_update_amount(int sort, int amount);
  void fast_soldier();
  /// Reports the lineup's present power.
  void updatePower();

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void takeLineup(const Reply& reply);
  void takeLineupAndDeputies(const Reply& reply);
  void backToLineup() const;
};

}  // namespace tripod
