#include "proxy/items_proxy.h"

#include "model/player.h"
#include "model/role_items.h"

namespace tripod {

void ItemsProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().items.init(reply.retval());
}

}  // namespace tripod
