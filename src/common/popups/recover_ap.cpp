/*
 * Offers a refill of one of three stocks and shows when it would fill up by itself. `show` stores
 * the kind, which the other methods read. `showOffer` writes the parts that stay put once, while
 * `refresh` rewrites the count and the countdown every second. `stockOf` gathers what differs
 * between the kinds, and `buy` picks the matching request.
 */
#include "common/popups/recover_ap.h"

#include <fmt/core.h>

#include "data/shop_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/regeneration.h"
#include "model/role.h"
#include "proxy/shop_proxy.h"

namespace tripod {
namespace {

/// Leaves room for the price, which is a label of its own.
constexpr auto kPriceGap = "\u3000\u3000\u3000\u3000\u3000";

// What the popup needs to know of one kind, copied from the player at the time of the call.
// `missing` is the maximum less the present number, so it is negative when the player holds more
// than the maximum.
struct Stock {
  const char* word;
  const char* icon;
  int boughtToday;
  int missing;
  Seconds stamp;
};

Stock stockOf(const Player& player, ccRecoverAp::Kind kind) {
  const Role& role = player.role;
  const Config& config = player.config;
  switch (kind) {
    case ccRecoverAp::Kind::kHay:
      return {"军粮", "recover_hay.png", role.buy_hay, config.max_hay - role.hay, role.hay_stamp};
    case ccRecoverAp::Kind::kOrder:
      return {"军令", "recover_order.png", role.buy_order, config.max_order - role.order, role.order_stamp};
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enum.
    case ccRecoverAp::Kind::kActionPoint: break;
  }
  return {"体力", "recover_stamina.png", role.buy_ap, config.max_action_point - role.action_point, role.ap_stamp};
}

}  // namespace

ccRecoverAp::ccRecoverAp(Client& client) : Popup(client, "brisko/recover_ap_ui.json", {.z = z_order::kModal}) {}

void ccRecoverAp::show(Kind kind) {
  if (!open()) return;
  // Must precede `showOffer` and `refresh`, which both choose their texts by it.
  kind_ = kind;
  ui().onTap("btn_recover", [this] {
    buy();
    hide();
  });
  ui().onTap("btn_charge", [this] {
    windows().replaceWindow(kChargeWindow);
    hideAtOnce();
  });
  showOffer();
  refresh();
  every(1, [this] { refresh(); });
}

void ccRecoverAp::showOffer() {
  const Stock stock = stockOf(player(), kind_);
  const RecoverOffer& offer = player().config.recover_ap;
  ui().setText("lbl_title", fmt::format("恢复{}", stock.word));
  ui().setImage("img_goods", stock.icon);
  // `{0}` puts the stock's word in twice; the gap between keeps room for `lbl_stone`.
  ui().setText("Label_23953", fmt::format("主公{0}不足，花费{1}恢复{2}点{0}", stock.word, kPriceGap, offer.amount));
  ui().setText("lbl_stone", offer.price);

  const int nextVip = player().role.vip + 1;
  const VipRow* next = tables().BasicVip.find(nextVip);
  // At the highest VIP level there is no next row, so the advice is hidden.
  ui().setVisible("lbl_desc", next != nullptr);
  if (next == nullptr) return;
  ui().setText("lbl_desc", fmt::format("*成为VIP{}，每天可回复{}次{}", nextVip, next->buy_action_point, stock.word));
}

void ccRecoverAp::refresh() {
  // Read anew on each tick, so a purchase or a changed stamp shows within a second.
  const Stock stock = stockOf(player(), kind_);
  ui().setText("lbl_time", ratioText(stock.boughtToday, tables().BasicVip[player().role.vip].buy_action_point));
  // All three kinds share the interval of the action points.
  const Seconds left =
      untilFull(stock.stamp, stock.missing, player().config.action_point_refresh_interval, player().now());
  // Nothing left to wait for clears the line.
  ui().setText("lbl_amount", left > 0 ? fmt::format("{}将在{}后恢复满", stock.word, numberToTime(left)) : "");
}

void ccRecoverAp::buy() {
  ShopProxy& shop = get<ShopProxy>();
  switch (kind_) {
    case Kind::kActionPoint: return shop.buy_ap();
    case Kind::kHay: return shop.buy_hay();
    case Kind::kOrder: return shop.buy_order();
  }
}

}  // namespace tripod
