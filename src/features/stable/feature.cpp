/*
 * Adds the five mount windows to the factory: the stable itself, then the picker and the screens
 * for training, feeding and inheriting, which makes them available for opening.
 */
#include "features/stable/feature.h"

#include "features/stable/horse_feed_window.h"
#include "features/stable/horse_inherit_window.h"
#include "features/stable/horse_select_window.h"
#include "features/stable/horse_train_window.h"
#include "features/stable/horse_window.h"

namespace tripod {

void registerStable(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<HorseWindow>();
  windows.add<HorseSelectWindow>();
  windows.add<HorseTrainWindow>();
  windows.add<HorseFeedWindow>();
  windows.add<HorseInheritWindow>();
}

}  // namespace tripod
