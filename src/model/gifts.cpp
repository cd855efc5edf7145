/*
 * Joins the rows of the reward tables with the player's progress and claim flags into gift lists.
 * The list builders share append, which numbers the rows and settles whether each is waiting,
 * claimable or claimed; the remaining functions search, reorder or pick from the finished lists.
 * Lists are built anew at each call, so they go stale once a claim or a counter changes. The time
 * limits of the opening gift and the level-up rush are worked out here too.
 */
#include "model/gifts.h"

#include <algorithm>

#include "data/tables.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_reward.h"

namespace tripod {
namespace {

constexpr Amount kRebateSpending = 1000;
constexpr int kLevelFlags = 31;
constexpr Seconds kRushLength = 7 * kSecondsPerDay;

bool isReached(const Player& player, Catalog catalog, Amount require) {
  const RoleReward& reward = player.reward;
  switch (catalog) {
    case Catalog::kLoginDays: return player.role.login_days >= require;
    // The one catalogue with two conditions: the spending threshold is fixed, and the row's
    // requirement is a level.
    case Catalog::kSpendRebate: return reward.xiaofei >= kRebateSpending && player.level() >= require;
    case Catalog::kSpendTotal: return reward.xiaofei >= require;
    case Catalog::kNewRealmCharge: return reward.charge_stone_new_realm >= require;
    case Catalog::kChargeDays: return player.role.pay_continue_days >= require;
    case Catalog::kSpendEvent: return reward.xiaofei2 >= require;
    case Catalog::kCharge: return reward.charge_stone >= require;
    default: return true;
  }
}

/// Appends the next row of a table.
void append(Gifts& gifts, Gift gift, const FlagString& claims, bool reached) {
  // The position comes from the list's length, so a caller must append every row in table order.
  // Leaving one out would match all later rows with the wrong claim digit.
  gift.position = static_cast<int>(gifts.size()) + 1;
  gift.state = reached ? ClaimState::kClaimable : ClaimState::kWaiting;
  // A claim outranks progress: a claimed row stays claimed even if its requirement is not met now.
  if (claims.digit(gift.position) != 0) gift.state = ClaimState::kClaimed;
  gifts.push_back(gift);
}

}  // namespace

Gifts catalogGifts(const Player& player, Catalog catalog) {
  const int number = static_cast<int>(catalog);
  const FlagString& claims = player.reward.getRewardByCatalog(number).status;
  Gifts gifts;
  for (const RewardRow& row : player.tables.BasicRewards[number]) {
    append(gifts, {.row = &row, .reward = &row.reward, .sort = row.sort, .require = row.require}, claims,
           isReached(player, catalog, row.require));
  }
  // Removed only after the rows are numbered, so the first gift left keeps position 2 and still
  // matches its own claim digit.
  if (catalog == Catalog::kNewRealmCharge && !gifts.empty()) gifts.erase(gifts.begin());
  return gifts;
}

Gifts levelGifts(const Player& player) {
  FlagString& claims = player.role.level_reward;
  // Writes to the player's role although the player is passed as const. Once filled, the flags are
  // no longer empty, so later calls leave them alone.
  if (claims.size() == 0) claims = FlagString::zeros(kLevelFlags);
  Gifts gifts;
  for (const LevelRewardRow& row : player.tables.BasicLevelReward) {
    append(gifts, {.row = &row, .reward = &row.reward, .require = row.req_level}, claims,
           player.level() >= row.req_level);
  }
  return gifts;
}

Gifts dailySpendGifts(const Player& player) {
  Gifts gifts;
  for (const RewardRow& row : player.tables.BasicDailyConsumeGift[calendarOf(player.now()).weekday]) {
    append(gifts, {.row = &row, .reward = &row.reward, .require = row.require}, player.role.daily_consume_gift,
           player.reward.xiaofei_daily >= row.require);
  }
  return gifts;
}

bool hasGift(const Gifts& gifts, ClaimState state) {
  return std::ranges::find(gifts, state, &Gift::state) != gifts.end();
}

Gifts inClaimOrder(const Gifts& gifts) {
  std::vector<ClaimState> states;
  for (const Gift& gift : gifts) states.push_back(gift.state);
  Gifts ordered;
  // claimOrder counts positions from 1, hence the subtraction. The gifts keep their own
  // `position`, which still names their claim digit after reordering.
  for (const int position : claimOrder(states)) ordered.push_back(gifts[position - 1]);
  return ordered;
}

std::optional<Gift> nextGift(const Player& player, Catalog catalog) {
  for (const Gift& gift : catalogGifts(player, catalog)) {
    // Only claimed rows are passed over, so the result may still be waiting; callers have to look
    // at its state.
    if (gift.state != ClaimState::kClaimed) return gift;
  }
  return std::nullopt;
}

bool isOpeningTurnFree(Seconds lastClaim, Seconds now) {
  const Seconds midnight = midnightOf(now);
  const Seconds noon = midnight + kSecondsPerDay / 2;
  // A claim at 09:00 uses up the turn until noon; from 12:00 the limit is noon and the turn is
  // free again. A claim at noon exactly belongs to the second turn.
  return lastClaim < (now >= noon ? noon : midnight);
}

std::optional<Gift> openingGiftNow(const Player& player) {
  const Seconds lastClaim = player.reward.getRewardByCatalog(static_cast<int>(Catalog::kOpening)).data;
  // At open_time itself the gifts are already over.
  if (player.now() >= player.config.open_time || !isOpeningTurnFree(lastClaim, player.now())) return std::nullopt;
  return nextGift(player, Catalog::kOpening);
}

Seconds rushDeadline(Seconds registerTime) {
  // Counts from the midnight before registration, not from its hour: registering on the 1st at
  // 18:00 gives the very start of the 8th.
  return midnightOf(registerTime) + kRushLength;
}

}  // namespace tripod
