/*
 * Registers two window types with the client's window factory; no window is opened here.
 */
#include "features/arena/feature.h"

#include "features/arena/arena_window.h"
#include "features/arena/contend_window.h"

namespace tripod {

void registerArena(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<ContendWindow>();
  windows.add<ArenaWindow>();
}

}  // namespace tripod
