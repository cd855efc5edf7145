/*
 * Presents the packages on sale, the VIP progress and a bonus that grows with the ingots bought.
 * Entering only asks for the payment data; the event of its arrival fills the screen, and later
 * events refresh it. The figures come from the player's payment data and from config tables whose
 * rows count from 1. Orders and claims go out through the proxy, and the replies to claims come
 * back as events.
 */
#include "features/shop/charge_window.h"

#include <fmt/core.h>

#include <cmath>

#include "base/numbers.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/table_view.h"
#include "features/shop/charge_month_pan.h"
#include "features/shop/vip_progress.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "proxy/pay_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr auto kBuyCaption = "btn_text_charge_1.png";
constexpr auto kPlainIcon = "items/0-2.png";

}  // namespace

void ChargeWindow::create(const WindowParams&) {
  ui().onTap("btn_view", [this] { windows().replaceWindow(kVipWindow); });
  ui().onTap("btn_get", [this] { askToClaimBonus(); });
  listen<PayInfoLoaded>([this] { update(); });
  listen<PaymentSettled>([this] {
    update();
    get<ccChargeMonthPan>().update();
  });
  listen<MonthWheelTurned>([this](const MonthWheelTurned& turned) { get<ccChargeMonthPan>().go(turned.index); });
  // A claim is told while this screen is current; one whose reply comes once the player has left has only credited
  // the ingots.
  listen<BonusClaimed>([this](const BonusClaimed& bonus) {
    // Cleared before the redraw, so that the bar falls back and the claim button goes away. The
    // message takes its amount from the event and is not affected.
    player().pay.info.stone = 0;
    player().pay.info.stone_get = 0;
    update();
    tell(fmt::format("领取成功，累积获得元宝{}", bonus.stone));
  });
  listen<MonthCardClaimed>([this](const MonthCardClaimed& card) {
    showPackages();
    tell(fmt::format("领取月卡成功，获得元宝{}", card.stone));
  });
}

void ChargeWindow::onEnter(const WindowParams&) {
  showBars();
  sendWhenFree([this] { return get<PayProxy>().getInfo(); });
}

void ChargeWindow::update() {
  showPackages();
  showVipProgress(find("pnl_detail"), player());
  showBonus();
}

void ChargeWindow::showPackages() {
  const Table<PayOffer>& offers = player().config.pay_list;
  std::vector<int> listed;
  for (int index = 1; index <= offers.size(); ++index) {
    // An offer without a price is left out, and from there on row and index differ: if offer 2 of
    // 3 has none, row 1 is offer 3. The order has to name the index, not the row.
    if (offers[index].money > 0) listed.push_back(index);
  }
  find<TableView>("ScrollView_list").setRows(listed.size(), [this, listed](Widget& cell, int row) {
    fillCell(cell, listed[row]);
  });
}

void ChargeWindow::fillCell(Widget& cell, int index) {
  const PayOffer& offer = player().config.pay_list[index];
  // An icon that is not a .png name or has no picture is replaced by the plain one.
  const bool hasIcon = offer.icon.ends_with(".png") && stage().pictures().exists(offer.icon);
  showPictureIn(cell.find("item_bg"), hasIcon ? offer.icon : kPlainIcon);
  cell.setText("lbl_money", numberToText(offer.money) + offer.unit);
  if (static_cast<OrderType>(offer.type) == OrderType::kMonthCard) {
    fillMonthCard(cell, offer, index);
  } else {
    fillIngotPackage(cell, offer, index);
  }
}

void ChargeWindow::fillIngotPackage(Widget& cell, const PayOffer& offer, int index) {
  // This method and fillMonthCard set the same buttons and panels, shown or hidden, so a cell can
  // pass from one kind of package to the other.
  cell.setVisible("btn_pan", false);
  // The flags count from 0 and the offers from 1, so offer 3 is flag 2. A set flag hides the
  // panel.
  cell.setVisible("pnl_send", !player().pay.info.pay_first.isSet(index - 1));
  cell.setText("pnl_send/lbl_stone", offer.desc);
  cell.setText("lbl_desc", offer.desc);

  auto& buy = cell.find<Button>("btn_charge");
  buy.setVisible(true);
  buy.setCaptionImage(kBuyCaption);
  buy.onTap([this, index] { get<PayProxy>().addOrder(index, OrderType::kIngots); });
}

void ChargeWindow::fillMonthCard(Widget& cell, const PayOffer& offer, int index) {
  const PayInfo& info = player().pay.info;
  const Seconds now = player().now();
  cell.setVisible("btn_pan", now < info.month_start + kSecondsPerDay);
  cell.onTap("btn_pan", [this] { get<ccChargeMonthPan>().show(); });
  cell.setVisible("pnl_send", false);
  cell.setText("lbl_desc", fmt::format("{}{}元宝", offer.desc, std::max(info.month_value, kMonthCardIngots)));

  auto& button = cell.find<Button>("btn_charge");
  // There are three states: with no card running the button buys one, with a claim open it claims,
  // and with a card running but nothing to claim it is hidden.
  button.setVisible(!info.monthCardRuns(now) || info.monthCardClaimable(now));
  button.setCaptionImage(info.monthCardRuns(now) ? "btn_text_get.png" : kBuyCaption);
  button.onTap([this, index] { useMonthCard(index); });
}

// The state is read again at the tap, as the card may have run out since the cell was drawn; the
// tap then places an order. A running card with nothing to claim is left alone.
void ChargeWindow::useMonthCard(int index) {
  const PayInfo& info = player().pay.info;
  if (!info.monthCardRuns(player().now())) {
    get<PayProxy>().addOrder(index, OrderType::kMonthCard);
  } else if (info.monthCardClaimable(player().now())) {
    get<PayProxy>().get_month_card();
  }
}

// Walks down from the highest tier to the first whose threshold is reached, which needs thresholds
// that rise with the index. With 100, 500 and 1000, an amount of 600 gives tier 2, and 50 gives 0,
// no tier yet.
int ChargeWindow::tierReached() const {
  const Table<BonusTier>& tiers = player().config.pay_stone_bei;
  int tier = tiers.size();
  while (tier > 0 && tiers[tier].threshold > player().pay.info.stone) --tier;
  return tier;
}

void ChargeWindow::showBonus() {
  const Table<BonusTier>& tiers = player().config.pay_stone_bei;
  const Amount bought = player().pay.info.stone;
  const int tier = tierReached();

  // Each tier has an equal share of the bar.
  const double share = 100.0 / std::max(tiers.size(), 1);
  // With thresholds of 100, 500 and 1000 and 600 bought, tier 2 fills 66.67. A fifth of the way to
  // tier 3 adds 6.67 rounded down to 6, so the bar stands at 72.67. At the last tier there is no
  // next one, and the bar is full.
  double percent = tier * share;
  if (const BonusTier* next = tiers.find(tier + 1)) {
    const Amount from = tiers[tier].threshold;
    percent += std::floor(static_cast<double>(bought - from) / static_cast<double>(next->threshold - from) * share);
  }

  Widget& block = find("pnl_bonus");
  block.setText("lbl_stone", bought);
  // Below the first tier the multiplier is shown as 1.
  block.setText("lbl_stone_Copy0", numberToText(tier > 0 ? tiers[tier].multiplier : 1));
  block.setPercent("LoadingBar_86809", percent);
  block.setText("lbl_exp", ratioText(bought, tiers.last().threshold));
  block.setVisible("btn_get", bought > 0);
}

void ChargeWindow::askToClaimBonus() {
  const BonusTier* next = player().config.pay_stone_bei.find(tierReached() + 1);
  // While a higher tier remains, the question names what is missing: 600 bought towards 1000 asks
  // for 400 more. At the top tier it only warns that the count starts over.
  confirm(next ? fmt::format("再充值{}元宝即可领取{}倍元宝奖励，领取后累积奖励将清空重新累积，是否现在就领取？",
                             next->threshold - player().pay.info.stone, numberToText(next->multiplier))
               : "是否现在就领取，领取后累积奖励将清空重新累积？",
          [this] { get<PayProxy>().get_stone(); });
}

}  // namespace tripod
