#include "proxy/equip_proxy.h"

#include "model/player.h"
#include "model/role_equip.h"

namespace tripod {

void EquipProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().equip.init(reply.retval());
}

}  // namespace tripod
