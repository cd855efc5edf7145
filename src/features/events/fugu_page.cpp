/*
 * Reads the sum to reach and the reward from the event's schedule when the page is built, then
 * asks for the day's top-ups on each update. The claim button is settled only when that sum
 * arrives.
 */
#include "features/events/fugu_page.h"

#include "base/numbers.h"
#include "engine/widgets/widget.h"
#include "features/events/page_parts.h"
#include "model/activity_config.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/activity_proxy.h"

namespace tripod {

void FuGuPage::create() {
  const ActivityConfig* entry = scheduleOf(player(), Event::kFuGu);
  if (entry == nullptr) return;
  // Text that does not parse becomes an empty value, so the reads below still have something to
  // work on.
  const Json extra = Json::parse(entry->extra).value_or(Json());
  require_ = extra["require"].toNumber();
  ui().setText("lbl_require", "今日充值满" + numberToText(require_) + "元\n即可领取好礼");
  if (!entry->endDate.empty()) ui().setText("lbl_time", "活动时间：" + entry->startDate + "至" + lastDayText(*entry));
  showRewardPanels(ui(), rewardToList(tables(), Reward::parse(extra["reward"].toText())));
  ui().onTap("btn_get", [this] { get<ActivityProxy>().getFuGu(); });
}

void FuGuPage::update() {
  // The reply comes later, so the handler is bound to the page before it is sent.
  const auto onSum = bind([this](double paidToday) { showSum(paidToday); });
  sendWhenFree([this, onSum] { return get<ActivityProxy>().getDayPayAll(onSum); });
}

void FuGuPage::showSum(double paidToday) {
  ui().setText("lbl_money", numberToText(paidToday));
  // Once the gift is claimed its button goes; before that it waits for the day's sum.
  Widget& claim = find("btn_get");
  const bool claimed = player().role.fugu_get != 0;
  claim.setVisible(!claimed);
  // The required sum itself is enough: with 100 required, 100 enables the button and 99 does not.
  claim.setEnabled(!claimed && require_ <= paidToday);
}

}  // namespace tripod
