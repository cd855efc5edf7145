/*
 * Takes orders for ingots, month cards and wheel turns, delivers them, and pays out what they
 * entitle the player to. addOrder only records the order; checkOrder delivers it from the second
 * question on and keeps a receipt under it, whose existence marks the order as settled. Settling
 * also feeds the totals and the streak of paying days. The `info` record ties the rest together:
 * deliveries write the card, the turns and the bought ingots there, and getStone, getMonthCard and
 * pan draw on them.
 */
#include <fmt/core.h>

#include <cmath>

#include "data/fields.h"
#include "data/item_rows.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/role_pay.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr Error kNoSuchOrder{1901};
constexpr auto kStoneShopEvent = "activity_stone_shop";
constexpr Amount kWheelRaises[] = {5, 10, 15, 20, 30, 50};

/// The fields of the client's `PayInfo`.
Record infoOf(const Call& call) {
  return call.me().state("pay").child("info");
}

// This is a copy taken at the time of the call, so writes made through infoOf afterwards do not
// show in it.
PayInfo readInfo(const Call& call) {
  return readRecord<PayInfo>(infoOf(call).json());
}

Record ordersOf(const Call& call) {
  return call.me().state("pay").child("orders");
}

/// A package gives double the first time.
Amount ingotsOfPackage(const Call& call, int id, double money) {
  // The flag of package 1 is at index 0. While it is unset the amount doubles, so this has to be
  // asked before deliverIngots sets the flag.
  return ingotsFor(money) * (readInfo(call).pay_first.isSet(id - 1) ? 1 : 2);
}

std::string productName(OrderType type, int id, Amount stone) {
  if (type == OrderType::kMonthCard) return "月卡";
  return type == OrderType::kIngots ? fmt::format("{}元宝", stone) : fmt::format("月卡转盘{}次", wheelTurnsOf(id));
}

void addOrder(Call& call) {
  const int id = call.number("id");
  // The upper bound keeps the code within the order types before it is cast.
  const int code = call.number("type", 0, static_cast<int>(OrderType::kWheelTurns));
  const auto type = static_cast<OrderType>(code);
  const bool isWheel = type == OrderType::kWheelTurns;
  // Wheel turns have a price list of their own, so the offer's type is compared only for the other
  // orders.
  const PayOffer& offer = found((isWheel ? call.config().buy_pan_times : call.config().pay_list).find(id));
  require(offer.money > 0 && (isWheel || offer.type == code), Error::kBadParameter);
  require(type != OrderType::kMonthCard || !readInfo(call).monthCardRuns(call.now()), Error::kAlreadyBought);

  // Number 42 becomes T00000042; longer numbers are not cut.
  const std::string orderId = fmt::format("T{:08}", call.world().nextId("order"));
  const Amount stone = type == OrderType::kIngots ? ingotsOfPackage(call, id, offer.money) : 0;
  // The price is stored with the order, so settling goes by what was offered here even if the
  // configuration changes in between.
  ordersOf(call).child(orderId).set({{"id", id}, {"type", code}, {"pay_money", offer.money}});
  call.replyWhole({{"order_id", orderId},
                   {"pay_money", offer.money},
                   {"stone", stone},
                   {"sign", "unsigned"},
                   {"productName", productName(type, id, stone)},
                   {"id", id}});
}

// Each delivery returns its fields of the order's receipt.

Json deliverMonthCard(Call& call) {
  // A second order may have been made while the first was waiting to be settled.
  require(!readInfo(call).monthCardRuns(call.now()), Error::kAlreadyBought);
  // A new card starts again from the basic daily ingots, which drops the raises won on the wheel
  // for an earlier card, and with no day claimed.
  const Json month{{"month_start", call.now()},
                   {"month_value", kMonthCardIngots},
                   {"month_get", FlagString::zeros(kMonthCardDays).text()}};
  infoOf(call).set(month);
  return {{"month", month}};
}

Json deliverIngots(Call& call, int id, double money) {
  // The amount is worked out anew, not read from the order. If two orders for the same package
  // were made before either was settled, only the first one settled is doubled.
  const Amount stone = ingotsOfPackage(call, id, money);
  // The client credits an order from the reply's own fields, so this stays out of the gains.
  Ledger(call.me()).grant({.stone = stone, .fifth = ingotsFor(money)});
  infoOf(call).setFlag("pay_first", id - 1);
  return {{"stone", stone}, {"pay_first", infoOf(call).text("pay_first")}};
}

Json deliverWheelTurns(Call& call, int id) {
  infoOf(call).add("pan_times", wheelTurnsOf(id));
  return {{"item_id", id}};
}

/// The totals that the bonus and the top-up events go by.
void countPayment(Call& call, double money) {
  // The totals count the plain ingots for the money, without the first-time doubling.
  infoOf(call).add("stone", ingotsFor(money));
  call.me().state("reward").add("charge_stone", ingotsFor(money));
  call.me().today("pay").add("pay_money", std::llround(money));

  const Record state = call.me().state("pay");
  const Seconds today = call.world().midnight();
  // Further payments on the same day still add to the totals above but leave the streak alone.
  if (state["last_day"] == today) return;
  // One second before today's midnight lies in yesterday, whose own midnight is then compared. A
  // streak of 4 becomes 5 if that was the last paying day, and starts again at 1 after a gap.
  const bool paidYesterday = state["last_day"] == midnightOf(today - 1);
  call.role().set("pay_continue_days", paidYesterday ? call.role()["pay_continue_days"] + 1 : 1);
  state.set("last_day", today);
}

void settle(Call& call, const Record& order) {
  const auto id = static_cast<int>(order["id"]);
  const double money = order.json()["pay_money"].toNumber();
  const Record receipt = order.child("receipt");
  // These fields are common to all orders; the delivery chosen below adds its own to the same
  // receipt.
  receipt.set({{"type", order["type"]}, {"pay_money", money}});
  switch (static_cast<OrderType>(order["type"])) {
    case OrderType::kMonthCard: receipt.set(deliverMonthCard(call)); break;
    case OrderType::kIngots: receipt.set(deliverIngots(call, id, money)); break;
    case OrderType::kWheelTurns: receipt.set(deliverWheelTurns(call, id)); break;
  }
  countPayment(call, money);
  // What the stone shop promises: one event stone for each yuan while it is open. The receipt carries the gain, so
  // that the settling reply is the same each time it is asked for.
  if (call.isEventOpen(kStoneShopEvent)) {
    const Amount stones = std::llround(money);
    Ledger(call.me()).grant(ObjectType::kItem, kEventStone, stones);
    receipt.set("inc_item", fmt::format("{} {}", kEventStone, stones));
  }
}

/// A settled order keeps answering with its receipt, since the first copy may never have reached the client.
void checkOrder(Call& call) {
  const std::string orderId = call.text("id");
  const Record order = ordersOf(call).child(orderId);
  require(order.exists(), kNoSuchOrder);
  call.reply("orderid", orderId);
  // The counter returns its new value, so the first question gets only the order's id back and
  // delivers nothing.
  if (order.add("questions") == 1) return;

  const Record receipt = order.child("receipt");
  // The receipt is the guard against delivering twice: once it exists, later questions skip settle
  // and just read it.
  if (!receipt.exists()) settle(call, order);
  call.replyWhole(receipt.wire());
}

void getInfo(Call& call) {
  call.reply("info", writeRecord(readInfo(call), Numbers::kAsText));
}

void getStone(Call& call) {
  const Amount bought = infoOf(call)["stone"];
  require(bought > 0, Error::kConditionNotMet);
  // The last tier within reach decides: 1000 ingots at a multiplier of 1.5 pay 1500. Below the
  // first threshold the bonus equals the ingots bought.
  const BonusTier* tier =
      call.config().pay_stone_bei.lastWhere([&](const BonusTier& row) { return row.threshold <= bought; });
  call.grant({.stone = tier ? std::llround(static_cast<double>(bought) * tier->multiplier) : bought});
  // Starting again from zero keeps the same purchases from earning a second bonus.
  infoOf(call).set("stone", 0);
}

void getMonthCard(Call& call) {
  const PayInfo info = readInfo(call);
  require(info.monthCardRuns(call.now()), Error::kConditionNotMet);
  // Only the flag of the current day is claimed, so a day that was missed cannot be collected
  // later through this command.
  infoOf(call).claim("month_get", info.monthCardDay(call.now()) + 1);
  call.grant({.stone = info.month_value});
  call.replyFields(infoOf(call), {"month_get"});
}

void pan(Call& call) {
  const Record info = infoOf(call);
  require(readInfo(call).monthCardRuns(call.now()), Error::kConditionNotMet);
  // The new count is compared, so the last turn passes with 0 left and the next one is refused at
  // -1.
  require(info.add("pan_times", -1) >= 0, Error::kNoTimesLeft);
  const int slot = call.random().between(1, std::ssize(kWheelRaises));
  // Slots count from 1 and the table from 0: slot 4 adds 20. The raise goes into the daily ingots,
  // so each later claim on this card pays more.
  info.add("month_value", kWheelRaises[slot - 1]);
  info.add("use_pan_times");
  call.reply("index", slot);
  call.replyFields(info, {"month_value", "pan_times", "use_pan_times"});
}

}  // namespace

void addPayCommands(Commands& commands) {
  commands.add("pay.addOrder", addOrder);
  commands.add("pay.checkOrder", checkOrder);
  commands.add("pay.getInfo", getInfo);
  commands.add("pay.get_stone", getStone);
  commands.add("pay.get_month_card", getMonthCard);
  commands.add("pay.pan", pan);
}

}  // namespace tripod::realm
