#include "app/features.h"

#include "features/battle/feature.h"
#include "features/campaign/feature.h"
#include "features/equipment/feature.h"
#include "features/lineup/feature.h"
#include "features/campaign/feature.h"
#include "features/equipment/feature.h"
#include "features/home/feature.h"
#include "features/soldiers/feature.h"

namespace tripod {

void registerFeatures(Client& client) {
  registerEquipment(client);
  registerLineup(client);
  registerSoldiers(client);
  auto& windows = client.get<WindowFactory>();
  registerCampaign(windows);
  registerBattle(client);
  registerCampaign(client);
  registerHome(client);
  registerSoldiers(client);
}

}  // namespace tripod
