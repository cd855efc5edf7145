#include "features/ring/feature.h"

#include "features/ring/ring_window.h"

namespace tripod {

void registerRing(Client& client) {
  client.get<WindowFactory>().add<RingWindow>();
}

}  // namespace tripod
