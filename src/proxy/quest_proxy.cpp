#include "proxy/quest_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_quest.h"

namespace tripod {

void QuestProxy::onDataInitCompleteHandler(const Reply& reply) {
  if (reply.body.has("retval")) player().quest.info = readRecord<QuestInfo>(reply["info"]);
  player().quest.buildChains(tables());
}

}  // namespace tripod
