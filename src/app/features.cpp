#include "app/features.h"

#include "features/battle/feature.h"
#include "features/equipment/feature.h"
#include "features/lineup/feature.h"
#include "features/soldiers/feature.h"
#include "features/campaign/feature.h"
#include "shell/window_factory.h"

namespace tripod {

void registerFeatures(Client& client) {
  registerEquipment(client);
  registerLineup(client);
  registerSoldiers(client);
  auto& windows = client.get<WindowFactory>();
  registerCampaign(windows);
  registerBattle(client);
}

}  // namespace tripod
