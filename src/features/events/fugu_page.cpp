#include "features/events/fugu_page.h"

#include "base/numbers.h"
#include "features/events/page_parts.h"
#include "model/activity_config.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/activity_proxy.h"
#include "proxy/remoting_client.h"

namespace tripod {

void FuGuPage::create() {
  const ActivityConfig* entry = scheduleOf(player(), Event::kFuGu);
  if (entry == nullptr) return;
  const Json extra = Json::parse(entry->extra).value_or(Json());
  require_ = extra["require"].toNumber();
  ui().setText("lbl_require", "今日充值满" + numberToText(require_) + "元\n即可领取好礼");
  if (!entry->endDate.empty()) ui().setText("lbl_time", "活动时间：" + entry->startDate + "至" + lastDayText(*entry));
  showRewardPanels(ui(), rewardToList(tables(), Reward::parse(extra["reward"].toText())));
  ui().onTap("btn_get", [this] { get<ActivityProxy>().getFuGu(); });
}

void FuGuPage::update() {
  const bool sent = get<ActivityProxy>().getDayPayAll(bind([this](double paidToday) { showSum(paidToday); }));
  if (!sent) after(kPendingCallPause, [this] { update(); });
}

void FuGuPage::showSum(double paidToday) {
  const bool claimed = player().role.fugu_get != 0;
  ui().setText("lbl_money", numberToText(paidToday));
  ui().setVisible("img_claimed", claimed);
  ui().setVisible("btn_get", !claimed);
  ui().setEnabled("btn_get", !claimed && require_ <= paidToday);
}

}  // namespace tripod
