#include "features/campaign/feature.h"

#include "features/campaign/adventure_window.h"

namespace tripod {

void registerCampaign(WindowFactory& windows) {
  windows.add<AdventureWindow>();
}

}  // namespace tripod
