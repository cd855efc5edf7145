/*
 * Loads the reward catalogues and claims their rows. Both kinds of claim send the same command and
 * store the reply before announcing it; they differ in whether the record's value is replaced and
 * in who shows the gains.
 */
#include "proxy/reward_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_reward.h"

namespace tripod {

void RewardProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().reward.init(reply.retval());
}

void RewardProxy::get(int id) {
  const auto take = [this](const Reply& reply) {
    storeClaim(reply, true);
    notify(RewardClaimed::of(reply));
  };
  doCall("reward.get", {{"id", id}}, take);
}

void RewardProxy::claim(int id) {
  const auto take = [this](const Reply& reply) {
    storeClaim(reply, false);
    // Only a record carries gains; any other reply is still announced, without a display.
    if (reply.hasItemsList()) showGains(reply);
    notify(RewardRowClaimed{});
  };
  doCall("reward.get", {{"id", id}}, take);
}

void RewardProxy::storeClaim(const Reply& reply, bool withData) {
  const auto catalog = reply["catalog"].optInt();
  // A reply that names no catalogue changes no record, though the caller still announces the
  // claim.
  if (!catalog) return;
  RewardRecord& record = player().reward.getRewardByCatalog(*catalog);
  updateRecord(record.status, reply["status"]);
  if (withData) updateRecord(record.data, reply["data"]);
}

}  // namespace tripod
