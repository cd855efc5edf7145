#include "proxy/reward_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_reward.h"
#include "shell/reward_popups.h"

namespace tripod {

void RewardProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().reward.init(reply.retval());
}

void RewardProxy::get(int id) {
  doCall("reward.get", {{"id", id}}, [this](const Reply& reply) {
    storeClaim(reply);
    notify(RewardClaimed{reply["catalog"].toInt(), reply.gains.items_list});
  });
}

void RewardProxy::claim(int id, std::function<void()> onClaimed) {
  doCall("reward.get", {{"id", id}}, [this, onClaimed = std::move(onClaimed)](const Reply& reply) {
    showRewards(client(), reply.gains.items_list);
    storeClaim(reply);
    onClaimed();
  });
}

void RewardProxy::storeClaim(const Reply& reply) {
  const auto catalog = reply["catalog"].optInt();
  if (!catalog) return;
  RewardRecord& record = player().reward.getRewardByCatalog(*catalog);
  updateRecord(record.status, reply["status"]);
  updateRecord(record.data, reply["data"]);
}

}  // namespace tripod
