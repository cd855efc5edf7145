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

}  // namespace tripod
