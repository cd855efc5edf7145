/*
 * Adds the stratagem list, upgrade and picker windows to the client's `WindowFactory` by type; a
 * further window needs its own line here.
 */
#include "features/stratagems/feature.h"

#include "features/stratagems/mice_enchant_window.h"
#include "features/stratagems/mice_list_window.h"
#include "features/stratagems/mice_select_window.h"

namespace tripod {

void registerStratagems(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<MiceListWindow>();
  windows.add<MiceEnchantWindow>();
  windows.add<MiceSelectWindow>();
}

}  // namespace tripod
