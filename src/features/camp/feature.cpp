/*
 * Adds the camp's two windows to the client's window factory and sets its camp service to follow
 * battles.
 */
#include "features/camp/feature.h"

#include "features/camp/camp_fujiang_window.h"
#include "features/camp/camp_get.h"
#include "features/camp/camp_window.h"

namespace tripod {

void registerCamp(Client& client) {
  client.get<WindowFactory>().add<CampWindow>();
  client.get<WindowFactory>().add<CampFujiangWindow>();
  client.get<ccCampGet>().followBattles();
}

}  // namespace tripod
