#include "proxy/reward_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_reward.h"

namespace tripod {

void RewardProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().reward.init(reply.retval());
}

void RewardProxy::get(int id) {
  send(id, true);
}

void RewardProxy::claim(int id) {
  send(id, false);
}

void RewardProxy::send(int id, bool withData) {
  const auto take = [this, withData](const Reply& reply) {
    storeClaim(reply, withData);
    RewardClaimed claimed{.catalog = reply["catalog"].toInt()};
    if (withData && reply.hasItemsList()) claimed.items_list = reply.gains.items_list;
    if (!withData && reply.hasItemsList()) showGains(reply);
    notify(claimed);
  };
  doCall("reward.get", {{"id", id}}, take);
}

void RewardProxy::storeClaim(const Reply& reply, bool withData) {
  const auto catalog = reply["catalog"].optInt();
  if (!catalog) return;
  RewardRecord& record = player().reward.getRewardByCatalog(*catalog);
  updateRecord(record.status, reply["status"]);
  if (withData) updateRecord(record.data, reply["data"]);
}

}  // namespace tripod
