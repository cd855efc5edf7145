#include "proxy/soldier_proxy.h"

#include "model/player.h"
#include "model/role_soldier.h"

namespace tripod {

void SoldierProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().soldier.init(Json::list(reply.retval().items()));
}

}  // namespace tripod
