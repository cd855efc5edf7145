#include "features/legion/feature.h"

#include "features/legion/juntuan_window.h"

namespace tripod {

void registerLegion(Client& client) {
  client.get<WindowFactory>().add<JuntuanWindow>();
}

}  // namespace tripod
