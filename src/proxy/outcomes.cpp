/*
 * Applies what a fight or a level-up changes in the player's data and hands back the parsed result
 * for display.
 */
#include "proxy/outcomes.h"

#include "base/json.h"
#include "data/fields.h"
#include "model/gains.h"
#include "model/player.h"
#include "model/role_troops.h"

namespace tripod {

std::optional<int> takeLevelUp(Player& player, const Json& up_level) {
  const auto level = readRecord<std::optional<int>>(up_level);
  if (level) applyLevelReward(player, *level);
  return level;
}

combat::BattleRecord takeFight(Player& player, const Json& record) {
  const Json& outcome = record["retval"];
  // An outcome without troops leaves the current ones; `init` would otherwise run on a missing
  // value.
  if (outcome.has("troops")) player.troops.init(outcome["troops"]);
  takeLevelUp(player, outcome["up_level"]);
  return readRecord<combat::BattleRecord>(record);
}

}  // namespace tripod
