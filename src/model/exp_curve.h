#pragma once

#include <optional>
#include <string>

#include "data/skill_rows.h"
#include "data/table.h"

namespace tripod {

/// Where a total of experience stands on a cumulative curve of levels (`BasicSkillsExp`, `BasicRoleSkillsExp`).
struct CurveStanding {
  int level = 1;
  Amount total = 0;
  /// The total at which the next level begins; none at the top.
  std::optional<Amount> next;

  /// "total/next", or "total/max" at the top.
  std::string text() const;
  /// Whole percents towards the next level, 100 at the top.
  double percent() const;
};

/// The highest level whose total `total` reaches. None for a grade that the curve has no column for.
std::optional<CurveStanding> standingOn(const Table<SkillExpRow>& curve, int grade, Amount total);
/// The stored level with its total: the next level begins at the total of the row after that level, whatever the
/// total reaches. None for a grade that the curve has no column for.
std::optional<CurveStanding> standingAtLevel(const Table<SkillExpRow>& curve, int grade, int level, Amount total);

}  // namespace tripod

namespace tripod {

struct ExpRow;

/// A mount's level and the experience that it has gathered within that level.
struct MountStanding {
  int level = 1;
  Amount exp = 0;
  /// What the level needs to the next; 0 at the top.
  Amount need = 0;

  /// "exp/need", or "exp/max" at the top.
  std::string text() const;
  /// Whole percents towards the next level, 100 at the top.
  double percent() const;
};

/// Where a mount stands after `gained` more experience: `horse_exp` of each row is what that level needs, and the
/// level rises no higher than `top`, nor beyond the last row. At the top the experience stays gathered.
MountStanding mountStanding(const Table<ExpRow>& curve, int level, Amount exp, Amount gained, int top);

}  // namespace tripod
