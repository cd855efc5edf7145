/*
 * Adds the campaign map window to the client's window factory.
 */
#include "features/campaign/feature.h"

#include "features/campaign/adventure_window.h"

namespace tripod {

void registerCampaign(Client& client) {
  client.get<WindowFactory>().add<AdventureWindow>();
}

}  // namespace tripod
