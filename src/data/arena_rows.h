#pragma once

#include <optional>
#include <string>

#include "data/offer_row.h"
#include "data/table.h"

namespace tripod {

/// A bracket of arena places and its point income.
struct ArenaRow {
  int rank = 0;
  Amount integral = 0;
  Amount integral_change = 0;

  void fields(Fields& f);
};

/// Points per ten minutes at a ladder position; nothing for a player without a position.
std::optional<Amount> arenaIncome(const Table<ArenaRow>& brackets, int position);

struct ArenaIntegralRow : OfferRow {
  Amount req_integral = 0;
  Reward change;

  void fields(Fields& f);
};

struct ArenaRewardRow : OfferRow {
  int req_rank = 0;
  Reward reward;

  void fields(Fields& f);
};

struct LadderRewardRow : OfferRow {
  int ladder = 0;
  Reward reward;

  void fields(Fields& f);
};

}  // namespace tripod
