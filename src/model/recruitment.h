#pragma once

#include <optional>
#include <vector>

#include "model/gains.h"

namespace tripod {

class Fields;

/// A cell of the fragment roulette.
struct ChipOffer {
  int item_id = 0;
  Amount number = 0;

  void fields(Fields& f);
};

/// The outcome of a draw in the shop.
struct Recruitment {
  /// The offer, 1 to 3.
  int type = 0;
  /// After a free draw: when the offer's cool-down began, and the first offer's free draws made today.
  std::optional<Seconds> stamp;
  int times1 = 0;
  /// The number of results.
  int times = 1;
  /// The roulette's cells, and the one that was won, from 1.
  std::vector<ChipOffer> chips_list;
  int chip_index = 0;
  Gains gains;

  void fields(Fields& f);
};

}  // namespace tripod
