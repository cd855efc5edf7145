/*
 * Derives a hero's figures from the record in `data`, the static rows in the player's tables, and
 * the player's legion, troops and camp. Stats are computed afresh on each call, so a change of
 * level, fostering or legion shows at once and needs no refresh step. Power sums the stats, while
 * `addExp` and `setFoster` change only the record that the stats are read from.
 */
#include "model/hero.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "data/fields.h"
#include "data/legion_rows.h"
#include "model/role.h"
#include "model/role_camp.h"
#include "model/role_juntuan.h"
#include "model/role_troops.h"
#include "model/skill.h"

namespace tripod {
namespace {

constexpr Amount kPotentialPerLevel = 10;

}  // namespace

void HeroData::fields(Fields& f) {
  f("id", id)("hero_id", hero_id)("level", level)("exp", exp)("up_level", up_level)("foster", foster);
  f("foster_temp", foster_temp)("player", player)("skill_level", skill_level)("skill_exp", skill_exp);
}

// The list positions count from 1. Members not named here keep their defaults, so a gained hero
// starts at step 1 without fostering.
HeroData HeroData::gained(const NumberList& instance) {
  return {.id = instance.at(1), .hero_id = instance.at(2), .level = instance.at(3), .exp = instance.at(4)};
}

const std::string& cHero::name() const {
  return isLord() ? player().role.char_name : info().name;
}

// The percentage applies to the whole sum, fostered points and legion bonus included. Base 50, 4
// per level at level 10, 6 fostered points and a bonus of 4 make 100; at 50 per cent that gives
// 150.
Amount cHero::getStat(Stat stat, Step step) const {
  const double sum = info().base[stat] + info().per_level[stat] * level() + foster(stat) + legionBonus(stat);
  // A step passed in replaces only this percentage; level and fostering stay the hero's own.
  const double percent = player().tables.BasicHeroUp[step.value_or(data.up_level)].percent[stat];
  // The rounding error of this product is part of the game's numbers: 100 at 9 per cent gives 110.
  return clampToInt64(std::ceil(sum * (1 + percent / 100)));
}

// The stat's number doubles as the legion skill's number, so the order of `Stat` must keep
// matching `guild_skills`. Without a legion the stored skill levels count for nothing.
double cHero::legionBonus(Stat stat) const {
  const auto& legion = player().juntuan.info;
  if (!legion) return 0;
  const int skill = static_cast<int>(stat);
  return legionSkillBonus(player().tables.BasicJunTuanSkills, skill, player().role.guild_skills.at(skill),
                          legion->level);
}

Amount cHero::getPower() const {
  return getHp() + getAtt() + getDef() + getStr() + getInt();
}

// A level 5 hero with 30 points spent has 4 * 10 - 30 = 10 left; at level 1 there is nothing to
// spend.
Amount cHero::getPotential() const {
  return (level() - 1) * kPotentialPerLevel - data.foster.sum();
}

int cHero::getStar() const {
  return player().tables.BasicHeroStar[data.up_level].star;
}

cSkill cHero::innateSkill() const {
  return {player(), {.skill_id = info().skill, .level = data.skill_level, .exp = data.skill_exp}};
}

bool cHero::getIsTroop() const {
  return player().troops.ledBy(id()) != nullptr;
}

bool cHero::getIsCamp() const {
  // A preview keeps id 0, which must not match a zero entry in the list.
  return id() > 0 && player().camp.info.fujiang.contains(id());
}

bool cHero::isRelation(RelationKind kind, int relationId) const {
  return std::ranges::any_of(info().relations, [&](const Relation& bond) {
    return bond.kind() == kind && bond.targets().at(1) == relationId;
  });
}

// One call can climb several levels, paying for each in turn. If level 1 costs 100 and level 2
// costs 150, adding 260 to a fresh hero leaves level 3 with 10.
void cHero::addExp(Amount amount) {
  const Table<ExpRow>& curve = player().tables.BasicExp;
  data.exp += amount;
  // The range tests come first because the cost is looked up by level.
  while (data.level >= 1 && data.level < curve.lastKey() && curve[data.level].hero_exp <= data.exp) {
    data.exp -= curve[data.level].hero_exp;
    ++data.level;
  }
}

void cHero::setFoster(std::string_view text) {
  // Empty text becomes a full list of zeros, so that `foster(stat)` has an entry to read for each
  // stat.
  data.foster = text.empty() ? NumberList::zeros(kStatCount) : NumberList::parse(text);
}

}  // namespace tripod
