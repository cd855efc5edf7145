#include "app/features.h"

#include "features/equipment/feature.h"
#include "features/soldiers/feature.h"

namespace tripod {

void registerFeatures(Client& client) {
  registerEquipment(client);
  registerSoldiers(client);
}

}  // namespace tripod
