#pragma once

#include "combat/round_object.h"
#include "combat/rules.h"
#include "combat/team.h"

namespace tripod::combat {

/// Who uses a skill, from where, and among whom.
struct SkillUser {
  const BattleHero& hero;
  int column;
  const cTeam& allies;
  const cTeam& enemies;
};

/// Names the skill in the round object, adds one entry for each target, and leaves the skill's statuses and timed
/// changes on the targets. Health changes only when the entries are applied. An unknown type does nothing.
void skill_use(RoundObject& object, const SkillEntry& skill, const SkillUser& user, const Draw& draw);

/// Names a talent in the round object, with the anger that it leaves the hero where it leaves any.
void prepare_skill(RoundObject& object, const SkillEntry& talent);

}  // namespace tripod::combat
