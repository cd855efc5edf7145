/*
 * Loads the player's quest state, counts progress towards daily quests and claims rewards. Claims
 * store the returned progress before announcing the gains, so listeners find the quest already
 * marked.
 */
#include "proxy/quest_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_quest.h"

namespace tripod {

void QuestProxy::onDataInitCompleteHandler(const Reply& reply) {
  if (reply.retval().has("info")) player().quest.info = readRecord<QuestInfo>(reply["info"]);
  // The chains are built even when the reply has no `info`, from whatever the player's record then
  // holds.
  player().quest.buildChains(tables());
}

void QuestProxy::update_daily(DailyQuest catalog, int amount) {
  // The server gets the enumerator's number: `kArenaFights`, fourth from 1, is sent as 4.
  const int number = static_cast<int>(catalog);
  if (!player().quest.info.isDailyOpen(number)) return;
  doCallInBackground("quest.update_daily", {{"catalog", number}, {"amount", amount}}, [this](const Reply& reply) {
    updateRecord(player().quest.info.daily_quest, reply["daily_quest"]);
  });
}

void QuestProxy::complete_daily(DailyQuest catalog) {
  doCall("quest.complete_daily", {{"catalog", static_cast<int>(catalog)}}, [this](const Reply& reply) {
    // Without the updated record the claim is neither marked nor announced.
    if (!reply.retval().has("daily_complete")) return;
    updateRecord(player().quest.info.daily_complete, reply["daily_complete"]);
    notify(DailyQuestClaimed{reply.gains.items_list});
  });
}

void QuestProxy::main_get(int catalog, int index) {
  doCall("quest.main_get_1", {{"catalog", catalog}, {"index", index}}, [this](const Reply& reply) {
    if (!reply.retval().has("main_quest_1")) return;
    updateRecord(player().quest.info.main_quest_1, reply["main_quest_1"]);
    notify(MainQuestClaimed{reply.gains.items_list});
  });
}

}  // namespace tripod
