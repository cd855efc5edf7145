/*
 * Adds the ladder war's window to the client's window factory.
 */
#include "features/ladder_war/feature.h"

#include "features/ladder_war/ladder_war_window.h"

namespace tripod {

void registerLadderWar(Client& client) {
  client.get<WindowFactory>().add<LadderWarWindow>();
}

}  // namespace tripod
