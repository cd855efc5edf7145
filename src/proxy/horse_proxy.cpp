#include "proxy/horse_proxy.h"

#include "model/player.h"
#include "model/role_horse.h"

namespace tripod {

void HorseProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().horse.init(reply.retval());
}

}  // namespace tripod
