#include "proxy/troops_proxy.h"

#include "model/player.h"
#include "model/role_troops.h"

namespace tripod {

void TroopsProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().troops.init(reply.retval());
}

}  // namespace tripod
