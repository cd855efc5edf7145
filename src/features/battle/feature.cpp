/*
 * Adds the battle window to the window factory that the client holds.
 */
#include "features/battle/feature.h"

#include "features/battle/battle_window.h"

namespace tripod {

void registerBattle(Client& client) {
  client.get<WindowFactory>().add<BattleWindow>();
}

}  // namespace tripod
