/*
 * Adds the duel's window to the client's window factory.
 */
#include "features/duel/feature.h"

#include "features/duel/duel_window.h"

namespace tripod {

void registerDuel(Client& client) {
  client.get<WindowFactory>().add<DuelWindow>();
}

}  // namespace tripod
