/*
 * Adds the ring contest window to the factory of the client's windows.
 */
#include "features/ring/feature.h"

#include "features/ring/leitai_window.h"

namespace tripod {

void registerRing(Client& client) {
  client.get<WindowFactory>().add<LeiTaiWindow>();
}

}  // namespace tripod
