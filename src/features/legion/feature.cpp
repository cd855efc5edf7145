/*
 * Adds the legion window to the window factory and sets the reply handler listening.
 */
#include "features/legion/feature.h"

#include "features/legion/juntuan_window.h"
#include "features/legion/legion_replies.h"

namespace tripod {

void registerLegion(Client& client) {
  client.get<WindowFactory>().add<JuntuanWindow>();
  client.get<LegionReplies>().follow();
}

}  // namespace tripod
