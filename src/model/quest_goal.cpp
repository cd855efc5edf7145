/*
 * Turns a step of a main quest into a progress and a target. The step's `catalog` selects the
 * kind: campaign kinds are answered with yes or no, the later ones are measured as a number and
 * set against `require`. Nothing is stored, so each call reflects the player's present state.
 */
#include "model/quest_goal.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/quest_rows.h"
#include "model/role.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_maps.h"
#include "model/role_mice.h"
#include "model/role_skills.h"

namespace tripod {
namespace {

// The values are matched against `catalog` in the quest rows, so the order is fixed by data.
// `questGoal` also relies on it: kinds before `kLevel` (4) are campaign goals, and `kMeritGained`
// is the upper bound. A kind added at the end needs that bound moved and a case in `measure`.
enum class QuestKind {
  kStageReached = 1,
  kChapterPerfect,
  kStageCleared,
  kLevel,
  kPower,
  kGradeFourHeroes,
  kGradeFiveHeroes,
  kGradeFourEquipment,
  kGradeFourMoves,
  kGradeFourMounts,
  kEquipmentLevel,
  kMoveLevel,
  kStratagemLevel,
  kMountLevel,
  kEnhancements,
  kStratagemDraws,
  kMountTrainings,
  kMountCatches,
  kRecruits,
  kSoldierHires,
  kCampaignFights,
  kRingWins,
  kArenaFights,
  kSilverGained,
  kMeritGained,
};

bool isCampaignGoalMet(const Player& player, QuestKind kind, int target) {
  const MapIndex& index = player.tables.BasicMapInfo;
  // Reaching a stage takes only the one before it: target 10 is met once stage 9 is cleared.
  if (kind == QuestKind::kStageReached) return player.role.map >= target - 1;
  if (kind == QuestKind::kChapterPerfect) return player.maps.isPerfect(index, target);
  // A target without a stage in the index counts as not met.
  const MapRow* stage = index.getMapByID(target);
  return stage != nullptr && player.maps.stars(*stage) > 0;
}

// The result is a double so that levels, counters, power and money totals can share one
// comparison.
double measure(const Player& player, QuestKind kind) {
  using enum QuestKind;
  const Role& role = player.role;
  switch (kind) {
    case kLevel: return player.level();
    case kPower: return role.power;
    case kGradeFourHeroes: return player.heros.getNumberByClass(4);
    case kGradeFiveHeroes: return player.heros.getNumberByClass(5);
    case kGradeFourEquipment: return player.equip.getNumberByClass(4);
    case kGradeFourMoves: return player.skills.getNumberByClass(4);
    case kGradeFourMounts: return player.horse.getNumberByClass(4);
    case kEquipmentLevel: return player.equip.getLevelFirst();
    // Innate moves keep their level in the hero's record, apart from the other skills, so both
    // sources are asked: 12 and 15 give 15.
    case kMoveLevel: return std::max(player.skills.getLevelFirst(), player.heros.getSkillLevelFirst());
    case kStratagemLevel: return player.mice.getLevelFirst();
    case kMountLevel: return player.horse.getLevelFirst();
    case kEnhancements: return role.equip_enchant_times;
    case kStratagemDraws: return role.mice_times;
    case kMountTrainings: return role.horse_train_times;
    case kMountCatches: return role.horse_catch_times;
    case kRecruits: return role.hero_times;
    case kSoldierHires: return role.soldier_times;
    case kCampaignFights: return role.map_combat_times;
    case kRingWins: return role.leitai_win_times;
    case kArenaFights: return role.arena_combat_times;
    // This total and the next are used instead of the balances, so that spending does not undo
    // progress.
    case kSilverGained: return role.gold_all;
    case kMeritGained: return role.honour_all;
    // Reached only by campaign kinds, which `questGoal` handles elsewhere.
    default: return 0;
  }
}

}  // namespace

QuestGoal questGoal(const Player& player, const QuestRow& step) {
  // An unlisted number survives this conversion as an unnamed value, hence the range check that
  // follows.
  const QuestKind kind{step.catalog};
  // Any other kind is never done, whatever its target.
  if (kind < QuestKind::kStageReached || kind > QuestKind::kMeritGained) return {0, 1};
  // At level 28 with 30 required this gives 28 of 30, not yet met.
  if (kind >= QuestKind::kLevel) return {measure(player, kind), static_cast<double>(step.require)};
  return {isCampaignGoalMet(player, kind, clampToInt(step.require)) ? 1.0 : 0.0, 1};
}

}  // namespace tripod
