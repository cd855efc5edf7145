#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/fields.h"
#include "model/troop.h"

namespace tripod {

/// How many troops a level allows, and the next step; at the last step `next_level` is 0.
struct TroopMax {
  int amount = 0;
  int next_amount = 0;
  int next_level = 0;
};

/// The lineup.
class RoleTroops {
 public:
  explicit RoleTroops(const Player& player) : player_(player) {}

  /// Replaces the lineup by one troop for each record of the list.
  void init(const Json& list);
  Json toJson(Numbers numbers = Numbers::kPlain) const;
  std::shared_ptr<cTroop> add(const TroopData& record);

  /// The troop with that formation number, from 1; null when there is none.
  std::shared_ptr<cTroop> at(int sort) const;
  /// The first troop that the hero leads, or null.
  std::shared_ptr<cTroop> ledBy(int heroId) const;
  std::vector<std::shared_ptr<cHero>> getHeros() const;
  /// The player's power.
  double getPower() const;
  TroopMax getTroopMax() const;
  TroopMax getTroopMax(int level) const;

  /// The name of the first hero whose troop has the object in one of these slots.
  std::optional<std::string> wearerOf(int id, TroopSlots slots) const;
  /// Empties these slots wherever they hold the object.
  void takeOff(int id, TroopSlots slots);

  std::vector<std::shared_ptr<cTroop>> data;

 private:
  const Player& player_;
};

}  // namespace tripod
