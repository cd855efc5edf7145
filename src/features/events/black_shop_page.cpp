/*
 * Shows the day's black market offers and sends purchases. Each update first asks for the player's
 * purchases, and the reply rebuilds offers_ from the table by weekday and draws the panels. A
 * timer then redraws the buttons each second from the schedule and the purchase list. A completed
 * purchase starts the same round again.
 */
#include "features/events/black_shop_page.h"

#include <algorithm>

#include "common/popups/item_info.h"
#include "data/item_rows.h"
#include "data/shop_rows.h"
#include "data/tables.h"
#include "engine/widgets/widget.h"
#include "features/events/offer_panels.h"
#include "model/activity_config.h"
#include "model/calendar.h"
#include "model/events.h"
#include "model/player.h"
#include "model/role_time_limit_reward.h"
#include "proxy/event_shop_proxy.h"

namespace tripod {

void BlackShopPage::create() {
  if (const ActivityConfig* entry = scheduleOf(player(), Event::kBlackShop)) {
    ui().setText("lbl_time", "开启时间：每日" + entry->startTime + "-" + entry->endTime);
  }
  // No panel has an offer until the first reply has filled offers_.
  showOfferCount(ui(), 0);
  wireOffers(
      ui(), [this](int number) { buy(number); },
      [this](int number, Widget&) {
        // Panels are numbered from 1 and offers_ from 0. A tap on a panel past the last offer does
        // nothing.
        if (number <= std::ssize(offers_)) get<ccItemInfo>().show(offers_[number - 1]->item_id, 0);
      });
}

void BlackShopPage::onShow() {
  listen<BlackShopBought>([this] { update(); });
}

void BlackShopPage::update() {
  const auto onPurchases = bind([this] { showOffers(); });
  sendWhenFree([this, onPurchases] { return get<EventShopProxy>().getBlackShopPurchases(onPurchases); });
}

void BlackShopPage::showOffers() {
  const int weekday = calendarOf(player().now()).weekday;
  offers_.clear();
  for (const BlackShopRow& row : tables().BasicBlackShop) {
    // Pointers to the table's rows are kept, so those rows must stay in place while offers_ is in
    // use. Matches beyond the number of panels are passed over.
    if (row.weeks == weekday && std::ssize(offers_) < kOfferPanels) offers_.push_back(&row);
  }
  showOfferCount(ui(), static_cast<int>(offers_.size()));
  for (int number = 1; number <= std::ssize(offers_); ++number) {
    const BlackShopRow& row = *offers_[number - 1];
    showOffer(offerPanel(ui(), number), tables().BasicItems[row.item_id], "x" + std::to_string(row.number), row.sell);
  }
  // This runs after every reply, and the check keeps a second timer from starting beside the
  // first.
  if (!buttons_.active()) buttons_ = every(1, [this] { showButtons(); });
  showButtons();
}

void BlackShopPage::showButtons() const {
  // Read anew on each tick, so the buttons follow the opening and closing times without a new
  // reply.
  const bool open = checkActivityOpened(player(), scheduleOf(player(), Event::kBlackShop)).open;
  const auto& bought = player().time_limit_reward.buy_list;
  for (int number = 1; number <= kOfferPanels; ++number) {
    Widget& button = offerPanel(ui(), number).find("btn_ok");
    const bool shown = number <= std::ssize(offers_);
    // `shown` is tested first, as it keeps the index within offers_.
    const bool isBought =
        shown && std::ranges::find(bought, offers_[number - 1]->id, &BlackShopPurchase::id) != bought.end();
    button.setVisible(open || !shown);
    button.setEnabled(open && !isBought);
  }
}

void BlackShopPage::buy(int number) const {
  if (number <= std::ssize(offers_)) get<EventShopProxy>().buyBlackShop(offers_[number - 1]->id);
}

}  // namespace tripod
