/*
 * Picks music and background from the window that opened the fight and from its result. A window
 * for fights between players settles both; otherwise the result may set either.
 */
#include "features/battle/scenery.h"

#include "data/tables.h"
#include "shell/params/battle_params.h"
#include "shell/window_names.h"

namespace tripod {
namespace {

bool isBetweenPlayers(const std::string& parent) {
  return parent == kArenaWindow || parent == kRingContestWindow || parent == kActivityWindow || parent == kMailWindow;
}

bool isBossFight(const combat::BattleRetval& fight, const Tables& tables, bool byStageType) {
  // Tested first, so a fight without a map is no boss fight whatever its type.
  if (!fight.map_id) return false;
  if (!byStageType && (fight.type == 1 || fight.type == 4 || fight.type == 5)) return true;
  const MapRow* stage = tables.BasicMapInfo.getMapByID(*fight.map_id);
  // A map that the table lacks counts as a boss fight, like a stage that is not plain.
  return !stage || stage->type != StageType::kPlain;
}

}  // namespace

Scenery sceneryOf(const BattleParams& params, const Tables& tables, bool byStageType) {
  if (isBetweenPlayers(params.parent)) return {params.parent, "images/pvp_combat_background.png"};
  Scenery scenery;
  const auto& fight = params.result.retval;
  if (fight && fight->map_name) scenery.background = "images/pve_combat_background_1.png";
  if (fight && isBossFight(*fight, tables, byStageType)) scenery.music = "boss";
  return scenery;
}

}  // namespace tripod
