#include "features/events/first_charge_page.h"

#include "data/tables.h"
#include "features/events/page_parts.h"
#include "model/gifts.h"
#include "proxy/reward_proxy.h"

namespace tripod {

void FirstChargePage::create() {
  const RewardRow& row = tables().BasicRewards[static_cast<int>(Catalog::kFirstCharge)][1];
  showRewardPanels(ui(), rewardToList(tables(), row.reward));
  ui().onTap("btn_get", [this, id = row.id] { get<RewardProxy>().claim(id, updater()); });
  ui().onTap("btn_charge", [this] { windows().replaceWindow("charge"); });
}

void FirstChargePage::update() {
  const Gifts gifts = catalogGifts(player(), Catalog::kFirstCharge);
  const bool open = !gifts.empty() && gifts.front().state != ClaimState::kClaimed;
  ui().setVisible("btn_get", open);
  ui().setEnabled("btn_get", open);
  ui().setVisible("img_get", !open);
}

}  // namespace tripod
