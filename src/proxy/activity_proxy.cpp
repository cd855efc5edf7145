#include "proxy/activity_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_activity.h"

namespace tripod {

void ActivityProxy::onDataInitCompleteHandler(const Reply& reply) {
  if (reply.retval().isRecord() || reply.retval().isList()) {
    player().activity.data = readRecord<ActivityData>(reply.retval());
  }
}

}  // namespace tripod
