/*
 * Adds the three equipment windows to the client's WindowFactory, so they have to be registered
 * here before anything opens them by name.
 */
#include "features/equipment/feature.h"

#include "features/equipment/equipment_enchant_window.h"
#include "features/equipment/equipment_list_window.h"
#include "features/equipment/equipment_select_window.h"

namespace tripod {

void registerEquipment(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<EquipmentListWindow>();
  windows.add<EquipmentEnchantWindow>();
  windows.add<EquipmentSelectWindow>();
}

}  // namespace tripod
