/*
 * Binds the arena and ladder tables to their columns and works out the income of a place. The
 * offer rows name their base's columns first, as their own `fields` hides the base's.
 */
#include "data/arena_rows.h"

#include "data/fields.h"

namespace tripod {

void ArenaRow::fields(Fields& f) {
  f("rank", rank)("integral", integral)("integral_change", integral_change);
}

void ArenaIntegralRow::fields(Fields& f) {
  OfferRow::fields(f);
  f("req_integral", req_integral)("change", change);
}

void ArenaRewardRow::fields(Fields& f) {
  OfferRow::fields(f);
  f("req_rank", req_rank)("reward", reward);
}

void LadderRewardRow::fields(Fields& f) {
  OfferRow::fields(f);
  f("ladder", ladder)("reward", reward);
}

std::optional<Amount> arenaIncome(const Table<ArenaRow>& brackets, int position) {
  // Relies on brackets sorted by rising rank.
  const ArenaRow* bracket = brackets.lastWhere([&](const ArenaRow& row) { return row.rank <= position; });
  if (bracket == nullptr) return std::nullopt;
  // In a bracket from rank 11 with 100 points and a change of 2, place 15 earns 100 - 4 * 2 = 92.
  return bracket->integral - (position - bracket->rank) * bracket->integral_change;
}

}  // namespace tripod
