/*
 * Gathers a character's claims, spending and charges into one record and lets him claim a gift
 * from a list. The same record goes to clients and into the Player, so both judge by the same
 * numbers.
 */
#include "realm/gifts.h"

#include <algorithm>

#include "model/player.h"
#include "model/role_reward.h"

namespace tripod::realm {

// The claim records are the children of "claims", keyed by catalogue. The `Ledger` counts the ingots spent.
Json rewardInfo(const Character& character) {
  const Record state = character.state("reward");
  // One stored number can go out under two keys: "xiaofei" and "xiaofei2" are the same amount as
  // text, and both charge keys carry "charge_stone".
  return {{"list", state.child("claims").wireList()},     {"xiaofei", std::to_string(state["xiaofei"])},
          {"xiaofei2", std::to_string(state["xiaofei"])}, {"xiaofei_daily", character.today("reward")["xiaofei_daily"]},
          {"charge_stone", state["charge_stone"]},        {"charge_stone_new_realm", state["charge_stone"]}};
}

std::shared_ptr<const Player> playerWithRewards(const Character& character) {
  auto player = character.player();
  player->reward.init(rewardInfo(character));
  return player;
}

void claimGift(Call& call, const Gifts& gifts, const Record& claims, const char* field) {
  const auto gift = std::ranges::find(gifts, call.number("id"), [](const Gift& each) { return each.row->id; });
  require(gift != gifts.end(), Error::kNotFound);
  // Turns away only a gift that is still waiting; one in another state goes on to claims.claim,
  // which therefore has to stand before the grant.
  require(gift->state != ClaimState::kWaiting, Error::kConditionNotMet);
  // The client names the gift by its row's id, but the claim is noted by its position.
  claims.claim(field, gift->position);
  call.grant(*gift->reward);
  call.replyFields(claims, {field});
}

}  // namespace tripod::realm
