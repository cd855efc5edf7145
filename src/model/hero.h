#pragma once

#include <optional>
#include <string>

#include "data/hero_rows.h"
#include "model/entity.h"

namespace tripod {

class cSkill;

/// The defaults make a preview, or a newly gained hero: `HeroData{.hero_id = 12}`.
struct HeroData {
  int id = 0;
  int hero_id = 0;
  int level = 1;
  /// Gathered inside the current level.
  Amount exp = 0;
  /// The advancement step.
  int up_level = 1;
  /// Fostering points in stat order, and a result not yet accepted.
  NumberList foster = NumberList::zeros(kStatCount);
  NumberList foster_temp;
  /// 1 for the lord.
  int player = 0;
  /// The innate move's level and experience.
  int skill_level = 1;
  Amount skill_exp = 0;

  static HeroData gained(const NumberList& instance);
  int typeId() const { return hero_id; }
  void fields(Fields& f);
};

/// A hero. A promotion only has to change `data.hero_id` and `data.up_level`.
class cHero : public Entity<HeroData, HeroRow, &Tables::BasicHeros> {
 public:
  using Entity::Entity;
  using Step = std::optional<int>;

  bool isLord() const { return data.player == 1; }
  /// The type's name; for the lord the player's.
  const std::string& name() const;

  /// A stat at an advancement step, by default the hero's own.
  Amount getStat(Stat stat, Step step = {}) const;
  Amount getHp(Step step = {}) const { return getStat(Stat::kHp, step); }
  Amount getAtt(Step step = {}) const { return getStat(Stat::kAtt, step); }
  Amount getDef(Step step = {}) const { return getStat(Stat::kDef, step); }
  Amount getStr(Step step = {}) const { return getStat(Stat::kStr, step); }
  Amount getInt(Step step = {}) const { return getStat(Stat::kInt, step); }
  Amount getPower() const;
  int foster(Stat stat) const { return data.foster.at(static_cast<int>(stat)); }
  /// Fostering points still free.
  Amount getPotential() const;
  int getStar() const;
  /// The innate move, as a preview with the hero's level and experience of it.
  cSkill innateSkill() const;

  bool getIsTroop() const;
  bool getIsCamp() const;
  /// Whether a bond of that kind names the relation id as its first target.
  bool isRelation(RelationKind kind, int relationId) const;

  /// Raises the level as far as the experience reaches; at the last level the surplus is kept.
  void addExp(Amount amount);
  void setFoster(std::string_view text);

 private:
  double legionBonus(Stat stat) const;
};

}  // namespace tripod
