/*
 * Takes a purchase from order to credit, and claims the bonuses that go with payments. An order
 * opens the platform's payment; a paid result puts its id into `checkQueue_`, and the server is
 * asked about one id at a time, held in `orderid_`, until it refuses or settles the order. Only a
 * settled order is credited, and `credited_` keeps a second receipt for it from counting again.
 * Logging out clears this state.
 */
#include "proxy/pay_proxy.h"

#include "base/json.h"
#include "base/numbers.h"
#include "data/fields.h"
#include "data/shop_rows.h"
#include "data/tables.h"
#include "engine/stage.h"
#include "model/account.h"
#include "model/gains.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_reward.h"
#include "native/native.h"
#include "shell/float_texts.h"

namespace tripod {
namespace {

// Delays the repeat of an undecided order; a newly paid one is asked about at once if no check is
// under way.
constexpr double kCheckPause = 1;

}  // namespace

PayProxy::PayProxy(Client& client) : PROXY(client) {
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) {
    account_.reset();
    payment_open_ = false;
    checkQueue_.clear();
    orderid_.reset();
    credited_.clear();
  });
}

void PayProxy::addOrder(int id, OrderType type) {
  if (payment_open_) return floatTexts().showFloatlabel("订单正在支付中，请不要重复提交！");
  doCall("pay.addOrder", {{"id", id}, {"type", static_cast<int>(type)}}, account_.bind([this](const Reply& reply) {
    // Money paid for an order without an id could never be credited.
    if (!reply["order_id"].toText().empty()) openPayment(reply);
  }));
}

void PayProxy::openPayment(const Reply& order) {
  // Set before the platform is called: a result that arrived during the call would otherwise clear
  // the flag first and leave it stuck at true.
  payment_open_ = true;
  const RealmInfo& realm = player().account.realm;
  native().doOpenPlatformPay(account_.bind([this](const std::string& code, const std::string& orderId,
                                                  const std::string& stone) { onPaymentResult(code, orderId, stone); }),
                             {.order_id = order["order_id"].toText(),
                              .pay_money = order["pay_money"].toText(),
                              .stone = order["stone"].toText(),
                              .guid = std::to_string(player().role.guid),
                              .realmId = std::to_string(realm.id),
                              .realmIp = realm.ip,
                              .sign = order["sign"].toText(),
                              .productName = order["productName"].toText(),
                              .id = order["id"].toText()});
}

void PayProxy::onPaymentResult(const std::string& code, const std::string& orderId, const std::string& stone) {
  payment_open_ = false;
  if (code != kPaymentPaid) return notify(PaymentEnded{code, 0});
  // Paid, but with no id to ask the server about: the stones that the platform named are reported
  // and nothing is credited here.
  if (orderId.empty()) return notify(PaymentEnded{code, toInt64(stone)});
  addCheckOrder(orderId);
}

void PayProxy::addCheckOrder(std::string id) {
  checkQueue_.push_back(std::move(id));
  nextCheck();
}

void PayProxy::nextCheck() {
  // A set `orderid_` means that a check is running or waiting for its repeat. The new id then just
  // stays queued, and the end of that check picks it up.
  if (!orderid_) checkOrder();
}

void PayProxy::checkOrder() {
  // Cleared before the queue is tested, so that an empty queue leaves the checker idle and the
  // next paid order can start it.
  orderid_.reset();
  if (checkQueue_.empty()) return;
  orderid_ = std::move(checkQueue_.front());
  checkQueue_.pop_front();
  doCallInBackground("pay.checkOrder", {{"id", *orderid_}},
                     account_.bind([this](const Reply& reply) { onChecked(reply); }));
}

void PayProxy::onChecked(const Reply& reply) {
  // A refusal is final: the order is not queued again, and the next one is started before the
  // message goes out.
  if (const int refusal = reply["errorno"].toInt(); refusal != 0) {
    checkOrder();
    notify(OrderChecked{"订单确认失败：" + tables().errorText(refusal)});
  } else if (reply.ok && reply["type"].optInt()) {
    onSettled(reply);
  } else {
    // Neither refused nor settled: the order is asked about again, under the id in the reply or,
    // without one, the id that was sent.
    const std::string named = reply["orderid"].toText();
    askAgain(named.empty() ? *orderid_ : named);
  }
}

void PayProxy::onSettled(const Reply& reply) {
  // The id must be recorded before `checkOrder`, which replaces or clears `orderid_`. A repeated
  // receipt still moves the queue on but credits nothing.
  const bool isNew = credited_.insert(*orderid_).second;
  checkOrder();
  if (!isNew) return;
  credit(reply);
  notify(OrderChecked{"储值成功！"});
  notify(PaymentSettled{reply["stone"].toInt64()});
}

void PayProxy::askAgain(std::string id) {
  // The id goes to the back: with B already waiting, A is asked about again after B. `orderid_`
  // stays set during the pause, so no other check starts meanwhile.
  checkQueue_.push_back(std::move(id));
  stage().scheduler().after(account_, kCheckPause, [this] { checkOrder(); });
}

void PayProxy::credit(const Reply& reply) {
  PayInfo& info = player().pay.info;
  const Amount worth = ingotsFor(reply["pay_money"].toNumber());
  // A copy, since the ingot case may remove a field before the gains are applied.
  Json gains = reply.retval();
  switch (static_cast<OrderType>(reply["type"].toInt())) {
    case OrderType::kMonthCard:
      updateRecord(info.month_start, reply["month"]["month_start"]);
      updateRecord(info.month_value, reply["month"]["month_value"]);
      updateRecord(info.month_get, reply["month"]["month_get"]);
      break;
    case OrderType::kIngots:
      // The ingots bought are the order's `stone`; an `inc_stone` beside it names the same ingots again.
      if (creditIngots(reply["stone"].toInt64(), worth)) gains.erase("inc_stone");
      updateRecord(info.pay_first, reply["pay_first"]);
      break;
    case OrderType::kWheelTurns:
      info.pan_times = clampToInt(info.pan_times + wheelTurnsOf(reply["item_id"].toInt()));
      break;
  }
  // The charge totals grow by what the money is worth, whatever the order's type, and not by its
  // `stone`.
  player().reward.charge_stone += worth;
  player().reward.charge_stone_new_realm += worth;
  // Once `get_stone` has set `stone_get`, further payments no longer add to this sum.
  if (info.stone_get == 0) info.stone += worth;
  // What an event gives beside the order, such as the stone shop's stones, comes in the receipt as gains. A receipt
  // comes through the background channel, which applies none of its own, and is credited once.
  if (!applyGains(player(), gains).inc_items.empty()) signals().emit(ItemsGained{});
}

bool PayProxy::creditIngots(Amount stone, Amount vipExp) {
  // False tells `credit` to keep `inc_stone` among the gains, as nothing has been added here.
  if (stone <= 0) return false;
  Role& role = player().role;
  // Ingots and VIP experience grow by different amounts: `stone` 600 with `vipExp` 500 adds 600
  // and 500. The VIP level is derived from the new total, so it must come after the sum and before
  // the signal.
  role.stone += stone;
  role.vip_exp += vipExp;
  role.vip = vipLevelForExp(tables().BasicVip, role.vip_exp);
  signals().emit(RoleChanged{});
  return true;
}

bool PayProxy::getInfo() {
  const auto store = [this](const Reply& reply) {
    // A reply without `info` keeps the stored record and posts no message.
    if (!reply.retval().has("info")) return;
    player().pay.info = readRecord<PayInfo>(reply["info"]);
    notify(PayInfoLoaded{});
  };
  return doCall("pay.getInfo", {}, store, {.overlay = Overlay::kTransparent});
}

void PayProxy::get_stone() {
  doCall("pay.get_stone", {}, [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    player().pay.info.stone_get = 1;
    notify(BonusClaimed{reply["inc_stone"].toInt64()});
  });
}

void PayProxy::get_month_card() {
  doCall("pay.get_month_card", {}, [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    updateRecord(player().pay.info.month_get, reply["month_get"]);
    notify(MonthCardClaimed{reply["inc_stone"].toInt64()});
  });
}

void PayProxy::pan() {
  doCall("pay.pan", {}, [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    PayInfo& info = player().pay.info;
    // The counts are taken from the reply and not reckoned here, so a field that it lacks keeps
    // its value.
    updateRecord(info.month_value, reply["month_value"]);
    updateRecord(info.pan_times, reply["pan_times"]);
    updateRecord(info.use_pan_times, reply["use_pan_times"]);
    notify(MonthWheelTurned{reply["index"].toInt()});
  });
}

}  // namespace tripod
