/*
 * Makes the home screen and the settings known to the window factory.
 */
#include "features/home/feature.h"

#include "features/home/main_window.h"
#include "features/home/setup_window.h"

namespace tripod {

void registerHome(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<MainWindow>();
  windows.add<SetupWindow>();
}

}  // namespace tripod
