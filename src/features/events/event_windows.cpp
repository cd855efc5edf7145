#include "features/events/event_windows.h"

#include <fmt/core.h>

#include "proxy/activity_proxy.h"
#include "proxy/juntuan_proxy.h"
#include "proxy/piece_proxy.h"
#include "proxy/reward_claimed.h"
#include "shell/reward_popups.h"

namespace tripod {

// While the hall is the current screen it draws the page in sight afresh and tells the outcome; a reply that comes
// once the player has left it tells nothing.
void ActivityWindow::create(const WindowParams& params) {
  EventWindow::create(params);
  listen<TrainingEnded>([this](const TrainingEnded& training) {
    updateCurrent();
    tell(fmt::format("训练完成，获得经验{}", training.exp));
  });
  listen<LotteryStaked>([this] {
    updateCurrent();
    tell("投注成功！");
  });
  listen<PieceSold>([this] { updateCurrent(); });
  listen<PieceComposed>([this] { updateCurrent(); });
  listen<PieceRobbed>([this] { updateCurrent(); });
}

// An application to a legion or the daily top-up gift that is answered here asks the page in sight afresh.
void ActivityTimeLimitWindow::create(const WindowParams& params) {
  EventWindow::create(params);
  listen<LegionApplied>([this] { updateCurrent(); });
  listen<FuGuClaimed>([this] { updateCurrent(); });
}

// The page in sight is drawn afresh before the gains show over it, whichever claim they come from.
void RewardsWindow::create(const WindowParams& params) {
  EventWindow::create(params);
  listen<RewardClaimed>([this](const RewardClaimed& claimed) {
    updateCurrent();
    if (claimed.items_list) showRewards(client(), *claimed.items_list);
  });
  listen<FuGuClaimed>([this] { updateCurrent(); });
}

}  // namespace tripod
