#pragma once

#include "combat/battle_record.h"

namespace tripod {
class Tables;
}

namespace tripod::combat {

/// The opening movie's fight at Hulao Pass, the same every time: a replay with the heroes' lines in it, which stops
/// once to let the player cast a stratagem.
BattleRecord openingBattle(const Tables& tables);

}  // namespace tripod::combat
