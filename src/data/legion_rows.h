#pragma once

#include <string>

#include "data/attribute.h"
#include "data/offer_row.h"
#include "data/table.h"

namespace tripod {

/// A legion level. The defaults are what a level without a row shows.
struct JunTuanExpRow {
  int level = 0;
  Amount exp = 0;
  /// The member cap.
  int number = 99;

  void fields(Fields& f);
};

struct JunTuanBossRow {
  int id = 0;
  int boss_id = 0;
  int level = 0;
  int icon = kDefaultIcon;
  int npc_level = 0;
  std::string name;
  std::string desc;
  Amount hp_max = 0;

  void fields(Fields& f);
};

/// Which of a level's three bosses can be fought at that weekday (Sunday 0) and hour; 0 for none.
int openBossNumber(int weekday, int hour);

/// A salary.
struct JunTuanRewardRow {
  int id = 0;
  int guild_level = 0;
  int title = 0;
  Amount req_integral = 0;
  Reward reward;

  void fields(Fields& f);
};

/// The salary of a title at a legion level; the last row when none matches.
const JunTuanRewardRow& legionSalary(const Table<JunTuanRewardRow>& salaries, int guildLevel, int title);

struct JunTuanShopRow : OfferRow {
  Amount req_number = 0;
  Reward change;
  /// The weekday of sale, Sunday 0.
  int weeks = 0;

  void fields(Fields& f);
};

struct JunTuanSkillRow {
  int id = 0;
  /// The stat raised, and the position of the skill's level in `Role::guild_skills`.
  int skill_id = 0;
  int level = 0;
  int req_guild_level = 0;
  Amount req_integral = 0;
  std::string name;
  std::string desc;
  TalentSpec effect;

  void fields(Fields& f);
};

/// Null when the skill has no such level.
const JunTuanSkillRow* findLegionSkill(const Table<JunTuanSkillRow>& skills, int skillId, int level);

/// What a skill learned to a level adds to its stat, capped at the level that the legion allows.
double legionSkillBonus(const Table<JunTuanSkillRow>& skills, int skillId, int learned, int guildLevel);

}  // namespace tripod
