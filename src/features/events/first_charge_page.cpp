/*
 * Shows the rewards of the first-charge catalog row and offers two buttons, one that claims the
 * row and one that leads to the top-up window. A claimed row draws the page again through its
 * listener.
 */
#include "features/events/first_charge_page.h"

#include "common/display/progress.h"
#include "data/tables.h"
#include "features/events/page_parts.h"
#include "model/gifts.h"
#include "proxy/reward_proxy.h"

namespace tripod {

void FirstChargePage::create() {
  const RewardRow& row = tables().BasicRewards[static_cast<int>(Catalog::kFirstCharge)][1];
  showRewardPanels(ui(), rewardToList(tables(), row.reward));
  ui().onTap("btn_get", [this, id = row.id] { get<RewardProxy>().claim(id); });
  ui().onTap("btn_charge", [this] { windows().replaceWindow(kChargeWindow); });
}

void FirstChargePage::onShow() {
  listen<RewardRowClaimed>([this] { update(); });
}

void FirstChargePage::update() {
  const Gifts gifts = catalogGifts(player(), Catalog::kFirstCharge);
  // An empty gift list counts as claimed, which also keeps front() from being called on nothing.
  const bool claimed = gifts.empty() || gifts.front().state == ClaimState::kClaimed;
  showClaim(find("btn_get"), find("img_get"), claimed, /*due=*/true);
}

}  // namespace tripod
