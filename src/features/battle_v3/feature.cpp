/*
 * Adds the queue battle screen to the client's window factory.
 */
#include "features/battle_v3/feature.h"

#include "features/battle_v3/queue_battle_window.h"

namespace tripod {

void registerQueueBattle(Client& client) {
  client.get<WindowFactory>().add<QueueBattleWindow>();
}

}  // namespace tripod
