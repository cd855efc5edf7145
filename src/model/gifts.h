#pragma once

#include <optional>
#include <vector>

#include "data/reward_rows.h"

namespace tripod {

class Player;

/// The reward catalogues, by their number in `BasicRewards`.
enum class Catalog {
  kOpening = 1,
  kOnline,
  kLoginDays,
  kSpendRebate,
  kSpendTotal,
  kNewRealmCharge,
  kChargeDays,
  kSpendEvent,
  kFirstCharge,
  kCharge,
};

/// A row of a gift list, and where the player stands with it.
struct Gift {
  const OfferRow* row = nullptr;
  const Reward* reward = nullptr;
  /// Its character in the flag string of the claims, from 1.
  int position = 0;
  int sort = 0;
  Amount require = 0;
  ClaimState state = ClaimState::kWaiting;
};

using Gifts = std::vector<Gift>;

// These list the rows in table order.

/// The first row of the new-realm catalogue is never offered. Where the client has no counter for a catalogue, every
/// unclaimed row is claimable and the server decides.
Gifts catalogGifts(const Player& player, Catalog catalog);
/// Gives a player without claim flags a blank set.
Gifts levelGifts(const Player& player);
/// The rows of today's weekday.
Gifts dailySpendGifts(const Player& player);

bool hasGift(const Gifts& gifts, ClaimState state);
/// Claimable rows first, claimed ones last.
Gifts inClaimOrder(const Gifts& gifts);

/// The catalogue's first unclaimed row.
std::optional<Gift> nextGift(const Player& player, Catalog catalog);
/// A day has one opening gift up to noon and one after it.
bool isOpeningTurnFree(Seconds lastClaim, Seconds now);
/// The opening gift that can be claimed at this moment, which is none once the realm's opening has ended.
std::optional<Gift> openingGiftNow(const Player& player);

/// The level-up rush: this level within a week of the day of registration.
inline constexpr int kRushLevel = 40;
/// The last moment at which it can be claimed.
Seconds rushDeadline(Seconds registerTime);

}  // namespace tripod
