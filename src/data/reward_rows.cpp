/*
 * Names the columns of reward, level gift and sign-in rows, and orders gift pages by claim state.
 */
#include "data/reward_rows.h"

#include "data/fields.h"

namespace tripod {

void RewardRow::fields(Fields& f) {
  OfferRow::fields(f);
  f("catalog", catalog)("weeks", weeks)("sort", sort)("require", require)("reward", reward);
}

void LevelRewardRow::fields(Fields& f) {
  OfferRow::fields(f);
  f("req_level", req_level)("reward", reward);
}

void DailyRewardRow::fields(Fields& f) {
  f("id", id)("day", day)("type", type)("item_id", item_id)("number", number)("name", name)("desc", desc);
}

std::vector<int> claimOrder(const std::vector<ClaimState>& states) {
  std::vector<int> positions;
  // One pass for each state keeps the table order within it: claimed, waiting, claimable,
  // claimable gives 3, 4, 2, 1.
  for (const ClaimState group : {ClaimState::kClaimable, ClaimState::kWaiting, ClaimState::kClaimed}) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (states[i] == group) positions.push_back(static_cast<int>(i) + 1);
    }
  }
  return positions;
}

}  // namespace tripod
