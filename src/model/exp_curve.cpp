/*
 * Turns experience into a level, the amount the next one asks for, and the text and percentage of
 * a progress bar. Skill curves are cumulative, so a total is compared with the next level's row
 * and stays whole. The mount curve holds what each single level needs, so experience is used up as
 * the level rises.
 */
#include "model/exp_curve.h"

#include <algorithm>
#include <cmath>

#include "data/hero_rows.h"
#include "model/formatters.h"

namespace tripod {

std::string CurveStanding::text() const {
  return next ? ratioText(total, *next) : std::to_string(total) + "/max";
}

double CurveStanding::percent() const {
  if (!next) return 100;
  // Measured from zero, not from the start of the level: 150 towards 400 gives 37. A next total of
  // 0 gives 0 instead of a division by zero.
  return *next > 0 ? std::floor(static_cast<double>(total) / static_cast<double>(*next) * 100) : 0;
}

std::optional<CurveStanding> standingOn(const Table<SkillExpRow>& curve, int grade, Amount total) {
  if (!SkillExpRow::hasColumn(grade) || curve.size() < 1) return std::nullopt;
  CurveStanding standing{.level = levelForExp(curve, grade, total), .total = total};
  // Takes size() for the highest level, which holds as long as the rows are numbered from 1
  // without gaps.
  if (standing.level < curve.size()) standing.next = curve[standing.level + 1].exp(grade);
  return standing;
}

std::optional<CurveStanding> standingAtLevel(const Table<SkillExpRow>& curve, int grade, int level, Amount total) {
  if (!SkillExpRow::hasColumn(grade) || curve.size() < 1) return std::nullopt;
  CurveStanding standing{.level = level, .total = total};
  if (level < curve.size()) standing.next = curve[level + 1].exp(grade);
  return standing;
}

}  // namespace tripod

namespace tripod {

std::string MountStanding::text() const {
  return need > 0 ? ratioText(exp, need) : std::to_string(exp) + "/max";
}

double MountStanding::percent() const {
  return need > 0 ? std::floor(static_cast<double>(exp) / static_cast<double>(need) * 100) : 100;
}

MountStanding mountStanding(const Table<ExpRow>& curve, int level, Amount exp, Amount gained, int top) {
  const int last = std::min(top, curve.lastKey());
  MountStanding standing{.level = std::max(level, 1), .exp = exp + gained};
  // A need of 0 stands for the top level or a missing row, and either one stops the climb below.
  const auto needOf = [&](int at) { return at < last && curve.find(at) ? curve[at].horse_exp : 0; };
  // With needs of 100 and 200 for levels 1 and 2 and a top of 3, level 1 with 50 gathered and 300
  // gained goes 350, 250, 50 and ends at level 3 with 50.
  while (needOf(standing.level) > 0 && standing.exp >= needOf(standing.level)) {
    standing.exp -= needOf(standing.level);
    ++standing.level;
  }
  standing.need = needOf(standing.level);
  return standing;
}

}  // namespace tripod
