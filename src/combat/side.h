#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "combat/attributes.h"
#include "data/skill_rows.h"

namespace tripod::combat {

constexpr int kArmies = 3;
constexpr int kColumns = 4;
constexpr int kStratagemSlots = 3;

/// The attacker stands at the bottom of the screen and is the player in the player's own fights.
enum class Camp { kAttacker = 0, kDefender = 1 };

constexpr Camp opponent(Camp camp) {
  return camp == Camp::kAttacker ? Camp::kDefender : Camp::kAttacker;
}

/// A move or a stratagem with all that a fight needs to work it out.
struct SkillEntry {
  /// A row of `BasicSkills`, or of `BasicMice` for a stratagem.
  int id = 0;
  /// The effect, 1 to 18.
  int type = 0;
  int level = 0;
  SkillTarget sort = SkillTarget::kNone;
  double odds = 0;
  double odds_up = 0;
  Effect effect1;
  Effect effect2;
  Effect effect3;

  void fields(Fields& f);
};

struct StratagemEntry {
  SkillEntry skill;
  int energy = 0;
  /// The length of its cool-down, and the rounds of it that are left: none before its first cast or new round, ready
  /// at 0 and below.
  int round = 0;
  std::optional<int> cold_down;

  bool coolingDown() const { return cold_down.value_or(0) > 0; }

  void fields(Fields& f);
};

struct HeroEntry {
  /// The hero's number in the record, from 0: the attacker's heroes army by army, then the defender's.
  int index = 0;
  std::string name;
  int icon = 0;
  int grade = 0;
  Attributes basic_list;
  /// Its health is what the hero starts with; without it the hero starts unhurt.
  std::optional<Attributes> attribute_list;
  int soldier_id = 0;
  int soldier_number = 0;
  /// 1 for a hero whose plain attack is a cut, anything else for a thrust.
  int fight = 0;
  /// Used at full anger.
  std::optional<SkillEntry> talent_skill;
  /// Tried by chance, in this order.
  std::vector<SkillEntry> active_skill_list;

  void fields(Fields& f);
};

/// The lord who leads a side.
struct GuidInfo {
  std::string char_name;
  /// Shown as it is.
  std::optional<std::string> power;
  std::optional<int> icon;
  int level = 0;
  int troop_id = 0;

  void fields(Fields& f);
};

/// A side's armies, the front one first, each with its heroes by column.
struct Square : std::array<std::vector<HeroEntry>, kArmies> {
  void fields(Fields& f);
};

struct Side {
  GuidInfo guidInfo;
  Square square;
  /// In button order.
  std::vector<StratagemEntry> role_skill;

  void fields(Fields& f);
};

struct BaseInfo {
  Side att;
  Side def;

  const Side& side(Camp camp) const { return camp == Camp::kAttacker ? att : def; }
  void fields(Fields& f);
};

/// Gives every hero its `index`.
void numberHeroes(BaseInfo& sides);

}  // namespace tripod::combat
