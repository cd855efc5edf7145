/*
 * Binds the legion tables to their rows and answers questions about them: which boss is open, what
 * a title earns and what a skill adds. Salaries and skills are found by a search over the rows,
 * and legionSkillBonus settles on a level before it asks findLegionSkill for the row.
 */
#include "data/legion_rows.h"

#include <algorithm>

#include "data/fields.h"

namespace tripod {

void JunTuanExpRow::fields(Fields& f) {
  f("level", level)("exp", exp)("number", number);
}

void JunTuanBossRow::fields(Fields& f) {
  f("id", id)("boss_id", boss_id)("level", level)("icon", icon)("npc_level", npc_level)("name", name)("desc", desc);
  f("hp_max", hp_max);
}

void JunTuanRewardRow::fields(Fields& f) {
  f("id", id)("guild_level", guild_level)("title", title)("req_integral", req_integral)("reward", reward);
}

void JunTuanShopRow::fields(Fields& f) {
  OfferRow::fields(f);
  f("req_number", req_number)("change", change)("weeks", weeks);
}

void JunTuanSkillRow::fields(Fields& f) {
  f("id", id)("skill_id", skill_id)("level", level)("req_guild_level", req_guild_level);
  f("req_integral", req_integral)("name", name)("desc", desc)("effect", effect);
}

int openBossNumber(int weekday, int hour) {
  // A window opens at 20:00 on Tuesday, Thursday and Saturday and lasts a day.
  constexpr int kOpeningHour = 20;
  // Before 20:00 the window of the day before still counts. Adding 6 modulo 7 steps back a day
  // without going negative: Sunday 0 gives 6, Saturday.
  const int openingDay = hour >= kOpeningHour ? weekday : (weekday + 6) % 7;
  // Tuesday 2, Thursday 4 and Saturday 6 give bosses 1, 2 and 3. Sunday is even too, but 0 / 2 is
  // 0, which already means none.
  return openingDay % 2 == 0 ? openingDay / 2 : 0;
}

const JunTuanRewardRow& legionSalary(const Table<JunTuanRewardRow>& salaries, int guildLevel, int title) {
  const auto* salary =
      salaries.firstWhere([&](const auto& row) { return row.guild_level == guildLevel && row.title == title; });
  return salary != nullptr ? *salary : salaries.last();
}

const JunTuanSkillRow* findLegionSkill(const Table<JunTuanSkillRow>& skills, int skillId, int level) {
  return skills.firstWhere([&](const auto& row) { return row.skill_id == skillId && row.level == level; });
}

double legionSkillBonus(const Table<JunTuanSkillRow>& skills, int skillId, int learned, int guildLevel) {
  int allowed = learned;
  for (const JunTuanSkillRow& row : skills) {
    if (row.skill_id != skillId) continue;
    // Stopping here relies on the rows of one skill standing in ascending order of required legion
    // level.
    if (row.req_guild_level > guildLevel) break;
    allowed = row.level;
  }
  // If the legion allows level 3, a skill learned to 5 counts as 3, while one learned to 2 stays
  // at 2.
  const JunTuanSkillRow* skill = findLegionSkill(skills, skillId, std::min(learned, allowed));
  return skill != nullptr ? skill->effect.value : 0;
}

}  // namespace tripod
