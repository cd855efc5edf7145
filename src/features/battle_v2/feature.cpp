/*
 * Adds the callback battle screen to the client's window factory.
 */
#include "features/battle_v2/feature.h"

#include "features/battle_v2/callback_battle_window.h"

namespace tripod {

void registerCallbackBattle(Client& client) {
  client.get<WindowFactory>().add<CallbackBattleWindow>();
}

}  // namespace tripod
