/*
 * Adds the window types of the hero screens to the client's `WindowFactory`. The windows replace
 * one another by name, so a new one needs its line here; popups such as `HeroHeTiConfirm` are
 * fetched with `get` instead.
 */
#include "features/heroes/feature.h"

#include "features/heroes/hero_enchant_window.h"
#include "features/heroes/hero_foster_window.h"
#include "features/heroes/hero_heti_window.h"
#include "features/heroes/hero_inherit_window.h"
#include "features/heroes/hero_list_window.h"
#include "features/heroes/storage_window.h"
#include "shell/client.h"

namespace tripod {

void registerHeroes(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<HeroListWindow>();
  windows.add<HeroEnchantWindow>();
  windows.add<HeroFosterWindow>();
  windows.add<HeroFosterResultWindow>();
  windows.add<HeroInheritWindow>();
  windows.add<StorageWindow>();
  windows.add<HeroHetiWindow>();
}

}  // namespace tripod
