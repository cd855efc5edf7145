/*
 * Hands one client to the register function of each feature in turn, so that all their screens end
 * up in the same object. `wireClient` calls this as its last step, after the native hooks are set
 * and before `startClient` opens the first screen.
 */
#include "app/features.h"

#include "features/arena/feature.h"
#include "features/battle/feature.h"
#include "features/battle_v2/feature.h"
#include "features/battle_v3/feature.h"
#include "features/camp/feature.h"
#include "features/campaign/feature.h"
#include "features/chat/feature.h"
#include "features/codex/feature.h"
#include "features/duel/feature.h"
#include "features/effect_viewer/feature.h"
#include "features/equipment/feature.h"
#include "features/events/feature.h"
#include "features/heroes/feature.h"
#include "features/home/feature.h"
#include "features/ladder_war/feature.h"
#include "features/legion/feature.h"
#include "features/lineup/feature.h"
#include "features/login/feature.h"
#include "features/mail/feature.h"
#include "features/moves/feature.h"
#include "features/ring/feature.h"
#include "features/shop/feature.h"
#include "features/soldiers/feature.h"
#include "features/stable/feature.h"
#include "features/stratagems/feature.h"

namespace tripod {

// A new feature needs both its include above and its call here. With the include alone the program
// still compiles, but this function leaves the feature unregistered. The three battle
// registrations are separate, and none of them stands in for another.
void registerFeatures(Client& client) {
  registerArena(client);
  registerBattle(client);
  registerCallbackBattle(client);
  registerQueueBattle(client);
  registerCamp(client);
  registerDuel(client);
  registerEffectViewer(client);
  registerCampaign(client);
  registerChat(client);
  registerCodex(client);
  registerEquipment(client);
  registerEvents(client);
  registerHeroes(client);
  registerHome(client);
  registerLadderWar(client);
  registerLegion(client);
  registerLineup(client);
  registerLogin(client);
  registerMail(client);
  registerMoves(client);
  registerRing(client);
  registerShop(client);
  registerSoldiers(client);
  registerStable(client);
  registerStratagems(client);
}

}  // namespace tripod
