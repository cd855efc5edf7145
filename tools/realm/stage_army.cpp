#include "realm/stage_army.h"

#include <cmath>

#include "combat/lineup.h"
#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/map_rows.h"
#include "data/tables.h"

namespace tripod::realm {
namespace {

constexpr int kLevelsPerMoveLevel = 15;
constexpr double kLeaderWeight = 1.3;

/// What the foe would have as a player's troop without gear. It only sets the proportions.
Stats naturalStats(const Tables& tables, const MapRow& stage, int place, int soldiers) {
  const HeroRow& type = tables.BasicHeros[stage.foes[place].hero_id];
  const Stats& soldier = tables.BasicSoldier[stage.foes[place].soldier_id].stats;
  Stats stats;
  for (const Stat stat : kStats) {
    stats[stat] = type.base[stat] + type.per_level[stat] * stage.level + soldier[stat] * soldiers;
    if (place == 0) stats[stat] *= kLeaderWeight;
  }
  return stats;
}

std::vector<combat::HeroEntry> foesOf(const Tables& tables, const MapRow& stage, int soldiers) {
  const int count = std::ssize(stage.foes);
  double naturalPower = 0;
  for (int place = 0; place < count; ++place) naturalPower += naturalStats(tables, stage, place, soldiers).sum();
  const double factor = static_cast<double>(stage.power) / std::max(naturalPower, 1.0);

  std::vector<combat::HeroEntry> foes;
  for (int place = 0; place < count; ++place) {
    const StageFoe& foe = stage.foes[place];
    Stats stats = naturalStats(tables, stage, place, soldiers);
    for (const Stat stat : kStats) stats[stat] = std::round(stats[stat] * factor);
    auto entry =
        combat::heroEntry(tables, tables.BasicHeros[foe.hero_id], stats, 1 + stage.level / kLevelsPerMoveLevel);
    entry.name = foe.name;
    entry.icon = foe.icon;
    entry.soldier_id = foe.soldier_id;
    entry.soldier_number = soldiers;
    foes.push_back(std::move(entry));
  }
  return foes;
}

}  // namespace

combat::Side stageArmy(const Tables& tables, const MapRow& stage, int soldiersPerLevel) {
  combat::Side side{
      .guidInfo = {
          .char_name = stage.name, .power = std::to_string(stage.power), .icon = stage.icon, .level = stage.level}};
  const auto foes = foesOf(tables, stage, stage.level * soldiersPerLevel);
  const int count = std::min<int>(std::ssize(foes), combat::kArmies * combat::kColumns);
  const int armies = (count + combat::kColumns - 1) / combat::kColumns;
  for (int place = 0; place < count; ++place) side.square[armies - 1 - place % armies].push_back(foes[place]);
  return side;
}

}  // namespace tripod::realm
