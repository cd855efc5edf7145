#include "model/exp_curve.h"

#include <cmath>

#include "model/formatters.h"

namespace tripod {

std::string CurveStanding::text() const {
  return next ? ratioText(total, *next) : std::to_string(total) + "/max";
}

double CurveStanding::percent() const {
  if (!next) return 100;
  return *next > 0 ? std::floor(static_cast<double>(total) / static_cast<double>(*next) * 100) : 0;
}

std::optional<CurveStanding> standingOn(const Table<SkillExpRow>& curve, int grade, Amount total) {
  if (!SkillExpRow::hasColumn(grade) || curve.size() < 1) return std::nullopt;
  CurveStanding standing{.level = levelForExp(curve, grade, total), .total = total};
  if (standing.level < curve.size()) standing.next = curve[standing.level + 1].exp(grade);
  return standing;
}

}  // namespace tripod
