#pragma once

#include "combat/formulas.h"
#include "combat/skills.h"

// The skill and blow arithmetic of the two earlier battle screens. Beside today's: a skill's damage is one quotient
// of attack and might (or intellect) together, with no flat bonus and no soldier counter; damage over time does
// nothing at the hit; a plain attack can't be dodged and no attribute changes its counter.
namespace tripod::combat {

/// Names the skill in the round object and adds one entry for each target, leaving the skill's statuses and timed
/// changes on the targets. An unknown type adds no entry.
void earlier_skill_use(RoundObject& object, const SkillEntry& skill, const SkillUser& user, const Draw& draw);

/// The counter by soldier kind alone: 1.15, 1 or 0.85.
double earlierRestrain(const BattleHero& attacker, const BattleHero& defender);
/// Draws for the critical hit and the block where they have a chance. Reflected damage is not worked out.
PlainHit earlierPlainHit(const BattleHero& actor, const BattleHero& target, const Rules& rules);

}  // namespace tripod::combat
