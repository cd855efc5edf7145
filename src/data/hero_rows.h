#pragma once

#include <array>
#include <string>

#include "data/attribute.h"
#include "data/number_list.h"
#include "data/object_row.h"
#include "data/reward.h"

namespace tripod {

enum class RelationKind { kNone, kHeroes, kEquip, kHorse, kSkill, kSoldier, kStep };

inline constexpr int kRelationSlots = 6;

/// A fate bond of a hero type.
struct Relation {
  std::string name;
  std::string desc;
  /// The kind, then its targets.
  NumberList condition;
  TalentSpec effect;

  bool exists() const { return !name.empty(); }
  RelationKind kind() const { return static_cast<RelationKind>(condition.at(1)); }
  /// The relation ids, or the advancement step, that the bond asks for.
  NumberList targets() const;
};

struct HeroRow : ObjectRow {
  /// The innate move.
  int skill = 0;
  /// The columns `hp` to `int`.
  Stats base;
  /// The columns `hp_up` to `int_up`.
  Stats per_level;
  /// The highest advancement step.
  int up_level = 0;
  /// Above 0: the type that this hero can be promoted into, from lord level `req_level` on.
  int up_id = 0;
  int req_level = 0;
  std::array<Relation, kRelationSlots> relations;
  /// The fragment item, and how many of it recruit the hero.
  int item_id = 0;
  int number = 0;
  std::string sound;

  void fields(Fields& f);
};

/// An advancement step, with the price of leaving it for the next.
struct HeroUpRow {
  int up_level = 0;
  /// The columns `hp_per` to `int_per`.
  Stats percent;
  int req_number = 0;
  Amount req_honour = 0;

  void fields(Fields& f);
};

struct HeroStarRow {
  int up_level = 0;
  int star = 0;

  void fields(Fields& f);
};

/// A fusion recipe.
struct HetiRow {
  int id = 0;
  int hero_id = 0;
  /// The columns `req_id1` to `req_id8`: ingredient hero types, 0 for an empty slot.
  std::array<int, 8> req_id{};
  int req_number = 0;
  int req_level = 0;
  int req_hero_id = 0;

  void fields(Fields& f);
};

/// The curves of one level, shared by heroes, mounts, the lord and equipment.
struct ExpRow {
  Amount hero_exp = 0;
  Amount horse_exp = 0;
  Amount training_exp = 0;
  double cost = 0;
  double acccost = 0;
  Reward up_reward;

  void fields(Fields& f);
};

/// A formation.
struct FormationRow {
  int id = 0;
  /// The number of positions in each of the three lines.
  NumberList troops;

  void fields(Fields& f);
};

}  // namespace tripod
