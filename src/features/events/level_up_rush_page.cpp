/*
 * Shows the gift for reaching a level before a deadline counted from the player's registration.
 * The page updates every second, so the countdown runs and the button closes by itself when the
 * time is up.
 */
#include "features/events/level_up_rush_page.h"

#include "features/events/page_parts.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/gifts.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/activity_proxy.h"

namespace tripod {

void LevelUpRushPage::create() {
  showRewardPanels(ui(), rewardToList(tables(), player().config.level_up_rush));
  ui().onTap("btn_get", [this] { get<ActivityProxy>().getRushLevel(); });
}

void LevelUpRushPage::onShow() {
  every(1, [this] { update(); });
}

void LevelUpRushPage::update() {
  const bool claimed = player().role.rush_level != 0;
  const Seconds left = rushDeadline(player().role.register_time) - player().now();
  // The deadline itself still counts: 0 left shows a zero time, and only a negative rest shows as
  // expired.
  const std::string countdown = left >= 0 ? numberToTime(left) : "已过期";
  ui().setText("lbl_time", claimed ? "已经领取" : countdown);
  ui().setEnabled("btn_get", !claimed && left >= 0 && player().level() >= kRushLevel);
}

}  // namespace tripod
