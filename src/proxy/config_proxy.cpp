/*
 * Hands the configuration that the initial load brought to the player.
 */
#include "proxy/config_proxy.h"

#include "model/player.h"

namespace tripod {

void ConfigProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().loadConfig(reply.body);
}

}  // namespace tripod
