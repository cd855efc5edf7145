#pragma once

#include "data/attribute.h"

namespace tripod::combat {

/// A hero's 25 attributes in a fight: its five final stats, then its bonuses in per cent.
using Attributes = Bonuses;

// The indexes that a fight reads.
constexpr int kHealth = 1;
constexpr int kAttack = 2;
constexpr int kDefence = 3;
constexpr int kMight = 4;
constexpr int kIntellect = 5;
constexpr int kMightSkillDamage = 11;
constexpr int kIntellectSkillDamage = 12;
constexpr int kMightSkillReduction = 13;
constexpr int kIntellectSkillReduction = 14;
/// Followed by the reduction of infantry's damage, then by the same pair for cavalry and for archers.
constexpr int kInfantryDamage = 15;
constexpr int kDodge = 21;
constexpr int kCritical = 22;
constexpr int kBlock = 23;
constexpr int kLifesteal = 24;
constexpr int kReflect = 25;

}  // namespace tripod::combat
