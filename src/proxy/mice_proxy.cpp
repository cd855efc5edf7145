#include "proxy/mice_proxy.h"

#include "model/player.h"
#include "model/role_mice.h"

namespace tripod {

void MiceProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().mice.init(reply.retval());
}

}  // namespace tripod
