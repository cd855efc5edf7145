/*
 * Runs a popup with a prize wheel, buttons to turn it or buy turns, and a countdown. A turn has
 * two halves: the button only sends the request, and go starts the wheel once it is given the
 * drawn slot. The buttons do nothing unless the wheel is ready.
 */
#include "features/shop/charge_month_pan.h"

#include "base/numbers.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role_pay.h"
#include "proxy/pay_proxy.h"

namespace tripod {

void ccChargeMonthPan::show() {
  if (!open()) return;
  // Every showing is a fresh build, at rest in its layout orientation.
  wheel_.attach(find("img_pan"));
  const Table<PayOffer>& prices = player().config.buy_pan_times;
  const std::string unit = prices.empty() ? "" : prices[1].unit;
  // Offers 1 and 2 fill the labels that end in 1 and 5. An offer missing from the table leaves its
  // price blank.
  for (int offer = 1; offer <= 2; ++offer) {
    const PayOffer* price = prices.find(offer);
    ui().setText(offer == 1 ? "lbl_price_1" : "lbl_price_5", price != nullptr ? numberToText(price->money) + unit : "");
  }
  whenReady("btn_go", [this] { get<PayProxy>().pan(); });
  whenReady("btn_buy_1", [this] { get<PayProxy>().addOrder(1, OrderType::kWheelTurns); });
  whenReady("btn_buy_5", [this] { get<PayProxy>().addOrder(2, OrderType::kWheelTurns); });
  whenReady("btn_close", [this] { hide(); });
  update();
  ui().setText("lbl_stone", player().pay.info.month_value);
  showCountdown();
  every(1, [this] { showCountdown(); });
}

void ccChargeMonthPan::whenReady(const char* button, std::function<void()> action) {
  ui().onTap(button, [this, action = std::move(action)] {
    if (wheel_.isReady()) action();
  });
}

void ccChargeMonthPan::go(int slot) {
  if (!display() || isClosing()) return;
  // The turns left are refreshed at once, while the ingots wait for the wheel's callback.
  wheel_.turnTo(slot, bind([this] { ui().setText("lbl_stone", player().pay.info.month_value); }));
  update();
}

void ccChargeMonthPan::update() {
  if (display()) ui().setText("lbl_amount", player().pay.info.pan_times);
}

void ccChargeMonthPan::showCountdown() {
  // Counts down one day from month_start: 3600 seconds after it, 82800 are left, which is 23
  // hours.
  const Seconds left = player().pay.info.month_start + kSecondsPerDay - player().now();
  ui().setText("lbl_time", left > 0 ? numberToTime(left) : "已结束！");
}

}  // namespace tripod
