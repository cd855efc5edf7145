/*
 * Builds the side that a player meets in a stage, with stats that add up to about the power in the
 * stage's row. Natural stats set the proportions between the foes, one common factor scales them
 * to that power, and the foes are then dealt out over the armies. A stratagem, where the stage has
 * one, takes its share off the power first.
 */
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
constexpr int kChaptersPerStratagemGrade = 3;
/// The part of a stage's power that its stratagem stands for.
constexpr double kStratagemShare = 0.15;
constexpr double kLeaderWeight = 1.3;

/// What the foe would have as a player's troop without gear. It only sets the proportions.
Stats naturalStats(const Tables& tables, const MapRow& stage, int place, int soldiers) {
  const HeroRow& type = tables.BasicHeros[stage.foes[place].hero_id];
  const Stats& soldier = tables.BasicSoldier[stage.foes[place].soldier_id].stats;
  Stats stats;
  for (const Stat stat : kStats) {
    stats[stat] = type.base[stat] + type.per_level[stat] * stage.level + soldier[stat] * soldiers;
    // The weight moves power to the first foe without raising the total: of two otherwise equal
    // foes with a power of 2300, the first gets 1300 and the other 1000.
    if (place == 0) stats[stat] *= kLeaderWeight;
  }
  return stats;
}

std::vector<combat::HeroEntry> foesOf(const Tables& tables, const MapRow& stage, int soldiers, double power) {
  const int count = std::ssize(stage.foes);
  double naturalPower = 0;
  for (int place = 0; place < count; ++place) naturalPower += naturalStats(tables, stage, place, soldiers).sum();
  // The lower bound of 1 avoids a division by zero when the natural stats add up to nothing.
  const double factor = power / std::max(naturalPower, 1.0);

  std::vector<combat::HeroEntry> foes;
  for (int place = 0; place < count; ++place) {
    const StageFoe& foe = stage.foes[place];
    Stats stats = naturalStats(tables, stage, place, soldiers);
    // Each stat is rounded by itself, so the sum can differ a little from `power`.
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

/// Past the first chapter, elites and bosses bring a stratagem, of a better grade the further on they stand.
std::vector<combat::StratagemEntry> stratagemsOf(const Tables& tables, const MapRow& stage) {
  if (stage.group_id == 1 || stage.type == StageType::kPlain || stage.isTreasure()) return {};
  std::vector<const MiceRow*> known;
  for (const MiceRow& row : tables.BasicMice) {
    // Chapter 2 allows grade 1 only, chapter 3 grades up to 2, and chapter 6 up to 3.
    if (row.grade <= 1 + stage.group_id / kChaptersPerStratagemGrade) known.push_back(&row);
  }
  return {combat::stratagemEntry(*known[stage.id % known.size()], 1)};
}

}  // namespace

combat::Side stageArmy(const Tables& tables, const MapRow& stage, int soldiersPerLevel) {
  combat::Side side{
      .guidInfo = {
          .char_name = stage.name, .power = std::to_string(stage.power), .icon = stage.icon, .level = stage.level}};
  side.role_skill = stratagemsOf(tables, stage);
  // With a stratagem, a stage of power 1000 leaves 850 for its foes.
  const double power = static_cast<double>(stage.power) * (side.role_skill.empty() ? 1 : 1 - kStratagemShare);
  const auto foes = foesOf(tables, stage, stage.level * soldiersPerLevel, power);
  const int count = std::min<int>(std::ssize(foes), combat::kArmies * combat::kColumns);
  const int armies = (count + combat::kColumns - 1) / combat::kColumns;
  // The first foe goes to the last army in use. Five foes in two armies put places 0, 2 and 4 into
  // `square[1]`, and 1 and 3 into `square[0]`.
  for (int place = 0; place < count; ++place) side.square[armies - 1 - place % armies].push_back(foes[place]);
  return side;
}

}  // namespace tripod::realm
