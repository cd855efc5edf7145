#include "app/features.h"

#include "features/arena/feature.h"
#include "features/battle/feature.h"
#include "features/camp/feature.h"
#include "features/campaign/feature.h"
#include "features/chat/feature.h"
#include "features/codex/feature.h"
#include "features/equipment/feature.h"
#include "features/events/feature.h"
#include "features/heroes/feature.h"
#include "features/home/feature.h"
#include "features/lineup/feature.h"
#include "features/login/feature.h"
#include "features/mail/feature.h"
#include "features/moves/feature.h"
#include "features/shop/feature.h"
#include "features/soldiers/feature.h"
#include "features/stratagems/feature.h"

namespace tripod {

void registerFeatures(Client& client) {
  registerArena(client);
  registerBattle(client);
  registerCamp(client);
  registerCampaign(client);
  registerChat(client);
  registerCodex(client);
  registerEquipment(client);
  registerEvents(client);
  registerHeroes(client);
  registerHome(client);
  registerLineup(client);
  registerLogin(client);
  registerMail(client);
  registerMoves(client);
  registerShop(client);
  registerSoldiers(client);
  registerStratagems(client);
}

}  // namespace tripod
