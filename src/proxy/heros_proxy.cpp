#include "proxy/heros_proxy.h"

#include "model/player.h"
#include "model/role_heros.h"

namespace tripod {

void HerosProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().heros.init(reply.retval());
}

}  // namespace tripod
