/*
 * Registers the lineup windows with the client's window factory, so that it knows their types
 * before one is opened.
 */
#include "features/lineup/feature.h"

#include "features/lineup/hero_info_window.h"
#include "features/lineup/hero_select_window.h"
#include "features/lineup/troops_manage_window.h"

namespace tripod {

void registerLineup(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<HeroInfoWindow>();
  windows.add<HeroSelectWindow>();
  windows.add<TroopsManageWindow>();
}

}  // namespace tripod
