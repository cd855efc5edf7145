#pragma once

#include "model/gifts.h"
#include "realm/call.h"

namespace tripod::realm {

/// The `retval` of "reward.getInfo".
Json rewardInfo(const Character& character);
/// The client's model of the character, with its claims and counters.
std::shared_ptr<const Player> playerWithRewards(const Character& character);

/// Grants the gift whose id the request names, and sets and replies its flag in `field` of `claims`. Refuses when it
/// is not among `gifts`, not reached or claimed.
void claimGift(Call& call, const Gifts& gifts, const Record& claims, const char* field);

}  // namespace tripod::realm
