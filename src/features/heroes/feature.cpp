#include "features/heroes/feature.h"

#include "features/heroes/hero_list_window.h"
#include "shell/client.h"

namespace tripod {

void registerHeroes(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<HeroListWindow>();
}

}  // namespace tripod
