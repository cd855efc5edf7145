/*
 * Adds the hiring window and the soldier picker to the window factory, so both can be opened.
 */
#include "features/soldiers/feature.h"

#include "features/soldiers/army_hire_window.h"
#include "features/soldiers/soldier_select_window.h"

namespace tripod {

void registerSoldiers(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<ArmyHireWindow>();
  windows.add<SoldierSelectWindow>();
}

}  // namespace tripod
