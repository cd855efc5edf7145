/*
 * Lists the soldier types for hire and counts down two recruiting queues. Taps send requests
 * through SoldierProxy, and the answers arrive as signals that redraw the affected part from the
 * player's data. tick() is the centre of the countdown: it draws both queues and starts or cancels
 * the timer, so it has to run whenever a stamp may have changed. The rows are built in create and
 * again after a hire, while entering refreshes just the queues.
 */
#include "features/soldiers/army_hire_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/numbers.h"
#include "common/controls/list_screen.h"
#include "common/display/info_card.h"
#include "common/display/requirement_label.h"
#include "common/pages/event_pages.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/role.h"
#include "model/role_items.h"
#include "model/role_soldier.h"
#include "proxy/soldier_proxy.h"
#include "shell/float_texts.h"
#include "shell/message_box.h"

namespace tripod {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kBadgeGap = 6;

// Joins the stats above zero after a leading space: hp 10 and att 5 give " 生命+10 攻击+5 ", and the
// other captions are left out.
std::string statsText(const Stats& stats) {
  const std::pair<const char*, double> lines[] = {{"生命+", stats.hp},
                                                  {"防御+", stats.def},
                                                  {"攻击+", stats.att},
                                                  {"力量+", stats.str},
                                                  {"智力+", stats.intellect}};
  std::string text = " ";
  for (const auto& [caption, value] : lines) {
    if (value > 0) text += caption + numberToText(value) + " ";
  }
  return text;
}

/// One line for each thing that the player lacks to open the VIP queue.
std::string unmetConditions(const Role& role, const VipQueueOffer& offer) {
  // Stays empty when the player meets both conditions.
  std::string text;
  if (role.vip < offer.vip) text += fmt::format("VIP等级{}（当前VIP{}）\n", offer.vip, role.vip);
  if (role.stone < offer.price) text += fmt::format("元宝{}（当前元宝{}）\n", offer.price, role.stone);
  return text;
}

}  // namespace

void ArmyHireWindow::create(const WindowParams&) {
  showTypes();
  const AccelerateOffer& offer = player().config.soldier_cold_time_accelerate;
  ui().setText("pnl_queues/lbl_desc", fmt::format("花费{}元宝减少{}分钟冷却时间", offer.price, offer.minutes));
  ui().onTap("btn_acc", [this] { get<SoldierProxy>().accelerate(); });
  ui().onTap("pnl_vip", [this] { offerVipQueue(); });
  showBars();
  // A hire changes a stamp, so tick() restarts the countdown if it had been cancelled. The rows
  // are rebuilt because they show the amounts owned and the items still held.
  listen<SoldiersHired>([this] {
    tick();
    showTypes();
    floatTexts().showFloatlabel("招募成功");
  });
  listen<HiringAccelerated>([this] { tick(); });
  listen<VipQueueOpened>([this] { showVipQueue(); });
}

void ArmyHireWindow::onEnter(const WindowParams&) {
  tick();
  showVipQueue();
}

void ArmyHireWindow::showTypes() {
  const bool isEventOpen = checkActivityOpened(client(), "activity_solider_hire");
  std::vector<const SoldierRow*> types;
  for (const SoldierRow& type : tables().BasicSoldier) types.push_back(&type);
  std::ranges::stable_sort(types, {}, &SoldierRow::index);
  showList(ui(), std::move(types),
           [this, isEventOpen](Widget& row, const SoldierRow* type) { fillRow(row, *type, isEventOpen); });
}

void ArmyHireWindow::fillRow(Widget& row, const SoldierRow& type, bool isEventOpen) {
  showTypeCard(row, type, "ImageView_1531");
  row.setText("lbl_attr", statsText(type.stats));
  row.setText("lbl_price", numberFormat1(static_cast<double>(type.req_gold)));
  // Seconds in the table become minutes here, so 90 is shown as 1.5.
  row.setText("lbl_time", numberToText(static_cast<double>(type.req_time) / kSecondsPerMinute) + "分钟");
  row.setText("lbl_amount", player().soldier.getSoldierAmountById(type.id));
  showTally(row, type);

  auto& batch = row.find("lbl_power");
  batch.setText(std::to_string(type.number));
  auto& badge = row.find("img_bonus");
  badge.setVisible(isEventOpen);
  // Has to follow setText, because the badge sits right after the text and depends on its width: x
  // 100 and width 40 put it at 146.
  badge.setX(batch.position().x + batch.size().width + kBadgeGap);

  row.onTap("btn_hire", [this, &type] { hire(type); });
}

// Shows the first required item and how many the player holds. A type that needs none hides both
// widgets and returns before front() is called on an empty list.
void ArmyHireWindow::showTally(Widget& row, const SoldierRow& type) {
  row.setVisible("ImageView_9301", !type.req_items.empty());
  row.setVisible("lbl_price_1", !type.req_items.empty());
  if (type.req_items.empty()) return;
  const ItemNeed& tally = type.req_items.front();
  row.setImage("ImageView_9301", tables().BasicItems[tally.id].picture());
  showRequirement(row.find("lbl_price_1"), player().items.getItemAmountById(tally.id), tally.amount, kBlack);
}

void ArmyHireWindow::hire(const SoldierRow& type) {
  const auto isShort = [this](const ItemNeed& tally) {
    return player().items.getItemAmountById(tally.id) < tally.amount;
  };
  // Checks all required items, not just the one shown in the row. With no requirements the test is
  // false and the request goes out at once.
  if (std::ranges::any_of(type.req_items, isShort)) return tell("兵符不足！");
  get<SoldierProxy>().hire(type.id);
}

// Runs on entering, after a hire or a speed-up, and from its own timer. The timer lives while
// either queue has time left; the active() check keeps a second one from starting.
void ArmyHireWindow::tick() {
  const Seconds normal = showQueue(1, player().role.soldier_stamp);
  const Seconds vip = showQueue(2, player().role.soldier_vip_stamp);
  if (normal == 0 && vip == 0) {
    scheduler_.cancel();
  } else if (!scheduler_.active()) {
    scheduler_ = every(1, [this] { tick(); });
  }
}

// A stamp in the past counts as 0 left, and the full time is at least 1 so that the division
// cannot be by zero. With 600 in full and 150 left, the bar stands at 25 percent.
Seconds ArmyHireWindow::showQueue(int queue, Seconds stamp) {
  const Seconds left = std::max<Seconds>(0, stamp - player().now());
  const Seconds full = std::max<Seconds>(1, player().config.soldier_cold_time);
  ui().setText(fmt::format("lbl_time_{}", queue), numberToTime(left));
  ui().setPercent(fmt::format("LoadingBar_cold_{}", queue),
                  static_cast<double>(left) / static_cast<double>(full) * 100);
  return left;
}

void ArmyHireWindow::showVipQueue() {
  const bool isOpen = player().role.soldier_vip_stamp_open == 1;
  ui().setVisible("pnl_vip", !isOpen);
  ui().setVisible("lbl_time_2", isOpen);
  ui().setVisible("LoadingBar_cold_2", isOpen);
}

void ArmyHireWindow::offerVipQueue() {
  const VipQueueOffer& offer = player().config.soldier_cold_time_open;
  // The request is wrapped in whenOk, and the conditions are worked out from the role as it is
  // when the box opens.
  messagebox().showText(
      {.text = fmt::format("是否开启士兵招募VIP冷却时间，VIP{}级以上并需要花费{}元宝？", offer.vip, offer.price),
       .callback = whenOk(bind([this] { get<SoldierProxy>().openVipStamp(); })),
       .ok_img = "btn_text_activate.png",
       .condition = unmetConditions(player().role, offer)});
}

}  // namespace tripod
