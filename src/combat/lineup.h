#pragma once

#include "combat/side.h"

namespace tripod {
class Player;
class Tables;
struct HeroRow;
}  // namespace tripod

// Makes the entries of a battle record from table rows and from a player's collection.
namespace tripod::combat {

SkillEntry skillEntry(const SkillRow& move, int level);
StratagemEntry stratagemEntry(const MiceRow& stratagem, int level);
/// A hero of that type with these stats and its innate move, without bonuses or soldiers.
HeroEntry heroEntry(const Tables& tables, const HeroRow& type, const Stats& stats, int skillLevel = 1);

/// The player's troops, dealt to the three armies as its formation says, and its equipped stratagems. The heroes are
/// not numbered yet.
Side sideOf(const Player& player);

}  // namespace tripod::combat
