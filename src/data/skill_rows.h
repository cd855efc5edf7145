#pragma once

#include <string>

#include "data/attribute.h"
#include "data/number_list.h"
#include "data/object_row.h"
#include "data/table.h"
#include "data/units.h"

namespace tripod {

enum class SkillTarget { kNone, kSingle, kGroup, kWeakest };
enum class SkillCatalog { kNone, kInnate, kNormal };

/// What moves and stratagems share.
struct EffectRow : ObjectRow {
  /// The effect type, 1 to 18; 0 is a passive move.
  int type = 0;
  SkillTarget sort = SkillTarget::kNone;
  Effect effect1;
  Effect effect2;
  Effect effect3;
  std::string hit_effect;

  /// `desc` with its conversions filled from the effect values at that level.
  std::string fillDesc(int level) const;
  void fields(Fields& f);
};

/// A move.
struct SkillRow : EffectRow {
  SkillCatalog catalog = SkillCatalog::kNone;
  double odds = 0;
  double odds_up = 0;
  AttributeSpecs attribute;
  std::string attack_effect;
  /// Only the earlier battle screens play this animation.
  std::string effect;
  /// The experience that this move gives when fed to another, on top of its own.
  Amount exp = 0;
  /// The fragment items that make up this move.
  NumberList group;

  /// The trigger chance in per cent.
  double oddsAt(int level) const { return odds + odds_up * level; }
  void fields(Fields& f);
};

/// A stratagem.
struct MiceRow : EffectRow {
  static constexpr Amount kFodderExpPerGrade = 30;

  int energy = 0;
  /// The cool-down in rounds.
  int round = 0;
  std::string combat_effect;

  /// The experience that this stratagem gives when fed to another, on top of its own.
  Amount exp() const { return kFodderExpPerGrade * grade; }
  void fields(Fields& f);
};

/// The total experience at which a move or stratagem of each grade reaches one level.
struct SkillExpRow {
  Amount exp1 = 0;
  Amount exp2 = 0;
  Amount exp3 = 0;
  Amount exp4 = 0;

  static constexpr int kGrades = 4;

  static bool hasColumn(int grade) { return grade >= 1 && grade <= kGrades; }
  /// Grades beyond the four columns use the nearest one.
  Amount exp(int grade) const;
  void fields(Fields& f);
};

/// The level that a total of experience reaches on the curve of moves or of stratagems.
int levelForExp(const Table<SkillExpRow>& curve, int grade, Amount total);

}  // namespace tripod
