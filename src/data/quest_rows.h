#pragma once

#include <string>

#include "data/offer_row.h"

namespace tripod {

/// A step of a main-quest chain.
struct QuestRow : OfferRow {
  /// The chain, which is also the kind of condition.
  int catalog = 0;
  /// The position in the chain, from 1.
  int sort = 0;
  Amount require = 0;
  Reward reward;

  void fields(Fields& f);
};

struct QuestDailyRow : OfferRow {
  int catalog = 0;
  int require = 0;
  /// The lord level from which the quest is listed.
  int level = 0;
  Reward reward;
  /// The screen and page that the go button opens.
  std::string windows;
  int index = 0;

  void fields(Fields& f);
};

}  // namespace tripod
