#pragma once

#include "combat/battle_hero.h"
#include "combat/rules.h"

// How much an attack or a heal does. Nothing here chooses a target or changes a hero.
namespace tripod::combat {

/// What a skill's strength comes from: the actor's might, its intellect, or the target's full health.
enum class Basis { kMight, kIntellect, kHealth };

/// The percentage by which one soldier kind beats another: 15, 0 or -15; 0 when either leads no soldiers.
double counterPercent(Arm attacker, Arm defender);
/// The counter factor: that percentage, plus the attacker's bonus with its kind, less the defender's reduction
/// against that kind.
double restrain(const BattleHero& attacker, const BattleHero& defender);

struct PlainHit {
  double hurt = 0;
  bool miss = false;
  bool crit = false;
  bool block = false;
  double lifesteal = 0;
  double reflected = 0;
};
/// Draws for the dodge, then for the critical hit and the block where they have a chance.
PlainHit plainHit(const BattleHero& actor, const BattleHero& target, const Rules& rules);

double skillDamage(Basis basis, const BattleHero& actor, const BattleHero& target, double percent, double bonus);
double skillHeal(Basis basis, const BattleHero& actor, const BattleHero& target, double percent, double bonus);
/// The damage of a hit that may stun or silence, and whether it does so on a draw.
double disablingDamage(Basis basis, const BattleHero& actor, const BattleHero& target, double percent);
bool disables(Basis basis, const BattleHero& actor, const BattleHero& target, double chance, int draw);
/// The five stats change by `value` per cent of themselves, every other attribute by `value`.
double attributeChange(const BattleHero& target, int attribute, double value);

}  // namespace tripod::combat
