#include "proxy/reward_proxy.h"

#include "model/player.h"
#include "model/role_reward.h"

namespace tripod {

void RewardProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().reward.init(reply.retval());
}

}  // namespace tripod
