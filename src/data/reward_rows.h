#pragma once

#include <string>
#include <vector>

#include "data/offer_row.h"
#include "data/table.h"

namespace tripod {

/// A row of a reward catalogue or of a weekday's spend gifts.
struct RewardRow : OfferRow {
  int catalog = 0;
  int weeks = 0;
  int sort = 0;
  /// The threshold; its meaning is the catalogue's.
  Amount require = 0;
  Reward reward;

  void fields(Fields& f);
};

struct LevelRewardRow : OfferRow {
  int req_level = 0;
  Reward reward;

  void fields(Fields& f);
};

/// A day of the sign-in.
struct DailyRewardRow {
  int id = 0;
  int day = 0;
  ObjectType type = ObjectType::kNone;
  int item_id = 0;
  Amount number = 0;
  std::string name;
  std::string desc;

  void fields(Fields& f);
};

enum class ClaimState { kClaimed, kClaimable, kWaiting };

/// The order in which a gift page lists its rows, as positions from 1: claimable ones first, claimed ones last.
std::vector<int> claimOrder(const std::vector<ClaimState>& states);

}  // namespace tripod
