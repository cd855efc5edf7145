#include "features/events/event_windows.h"

#include <fmt/core.h>

#include "proxy/activity_proxy.h"
#include "proxy/juntuan_proxy.h"
#include "proxy/reward_claimed.h"
#include "shell/reward_popups.h"

namespace tripod {

// The pages that these concern redraw themselves; the hall tells the outcome while it is the current screen, and a
// reply that comes once the player has left it tells nothing.
void ActivityWindow::create(const WindowParams& params) {
  EventWindow::create(params);
  listen<TrainingEnded>(
      [this](const TrainingEnded& training) { tell(fmt::format("训练完成，获得经验{}", training.exp)); });
  listen<LotteryStaked>([this] { tell("投注成功！"); });
}

// An application to a legion that is answered here asks the page in sight afresh.
void ActivityTimeLimitWindow::create(const WindowParams& params) {
  EventWindow::create(params);
  listen<LegionApplied>([this] { updateCurrent(); });
}

// The page in sight is drawn afresh before the gains show over it, whichever claim they come from.
void RewardsWindow::create(const WindowParams& params) {
  EventWindow::create(params);
  listen<RewardClaimed>([this](const RewardClaimed& claimed) {
    updateCurrent();
    if (claimed.items_list) showRewards(client(), *claimed.items_list);
  });
}

}  // namespace tripod
