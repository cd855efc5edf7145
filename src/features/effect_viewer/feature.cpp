/*
 * Adds the effect viewer's window to the client's window factory.
 */
#include "features/effect_viewer/feature.h"

#include "features/effect_viewer/effect_viewer_window.h"

namespace tripod {

void registerEffectViewer(Client& client) {
  client.get<WindowFactory>().add<BattleTestWindow>();
}

}  // namespace tripod
