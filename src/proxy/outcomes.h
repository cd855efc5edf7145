#pragma once

#include <optional>

#include "combat/battle_record.h"

namespace tripod {

class Json;
class Player;

/// Reads a reply's `up_level`, the lord's new level, and credits that level's reward. The screen that hears of it only
/// shows the popup, so the reward does not depend on where the player is by then.
std::optional<int> takeLevelUp(Player& player, const Json& up_level);

/// Reads the record of a fight that has just been fought, and takes what it changes: the troops and the level's reward.
combat::BattleRecord takeFight(Player& player, const Json& record);

}  // namespace tripod
