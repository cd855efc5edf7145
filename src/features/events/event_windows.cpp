#include "features/events/event_windows.h"

#include <fmt/core.h>

#include "proxy/activity_proxy.h"
#include "proxy/reward_proxy.h"
#include "shell/reward_popups.h"

namespace tripod {

void ActivityWindow::onNotification(const Notification& message) {
  EventWindow::onNotification(message);
  if (message.is<TrainingEnded, LotteryStaked>()) updateCurrent();
  if (const auto* training = message.as<TrainingEnded>()) tell(fmt::format("训练完成，获得经验{}", training->exp));
  if (message.is<LotteryStaked>()) tell("投注成功！");
}

void ActivityTimeLimitWindow::onNotification(const Notification& message) {
  EventWindow::onNotification(message);
  if (message.is<FuGuClaimed>()) updateCurrent();
}

void RewardsWindow::onNotification(const Notification& message) {
  EventWindow::onNotification(message);
  if (message.is<RewardClaimed, FuGuClaimed>()) updateCurrent();
  if (const auto* claimed = message.as<RewardClaimed>()) showRewards(client(), claimed->items_list);
}

}  // namespace tripod
