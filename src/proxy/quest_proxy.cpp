#include "proxy/quest_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_quest.h"

namespace tripod {

void QuestProxy::onDataInitCompleteHandler(const Reply& reply) {
  if (reply.body.has("retval")) player().quest.info = readRecord<QuestInfo>(reply["info"]);
  player().quest.buildChains(tables());
}

void QuestProxy::update_daily(int catalog, int amount) {
  if (player().quest.info.daily_complete.isSet(catalog)) return;
  doCallInBackground("quest.update_daily", {{"catalog", catalog}, {"amount", amount}}, [this](const Reply& reply) {
    updateRecord(player().quest.info.daily_quest, reply["daily_quest"]);
  });
}

}  // namespace tripod
