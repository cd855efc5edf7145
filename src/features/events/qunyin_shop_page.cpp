/*
 * Shows the offers the server sends, lets the player buy or preview them, and counts down to the
 * next refresh. Each request answers through onOffers(), which ends in showOffers(): that replaces
 * the list, redraws the panels and keeps the timer going. The panels are wired once in create()
 * and find their offer by number in offers_, so list and panels must change together.
 */
#include "features/events/qunyin_shop_page.h"

#include "base/json.h"
#include "common/popups/hero_detail.h"
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "engine/widgets/widget.h"
#include "features/events/offer_panels.h"
#include "features/events/page_parts.h"
#include "model/activity_config.h"
#include "model/events.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role_items.h"

namespace tripod {
namespace {

const ObjectRow& rowOf(const Tables& tables, const QunyinOffer& offer) {
  if (offer.isHero()) return tables.BasicHeros[offer.item_id];
  return tables.BasicItems[offer.item_id];
}

std::string amountText(const QunyinOffer& offer) {
  return (offer.isHero() ? "英雄 x" : "碎片 x") + std::to_string(offer.number);
}

}  // namespace

void QunyinShopPage::create() {
  offers_.clear();
  if (const ActivityConfig* entry = scheduleOf(player(), Event::kQunyinShop)) {
    // An extra field that cannot be parsed counts as an empty one, and the label then reads "0".
    const Json extra = Json::parse(entry->extra).value_or(Json());
    ui().setText("img_banner/lbl_stone", extra["stone"].toText("0"));
  }
  ui().setText("lbl_time", periodText(player(), Event::kQunyinShop));
  ui().setText("img_banner/lbl_amount", "0");
  ui().setText("lbl_remain_time", "");
  showOfferCount(ui(), 0);
  wireOffers(
      ui(),
      [this](int number) {
        // All the panels are wired, but the list may be shorter or still empty, so the number is
        // tested before it is used as an index.
        if (number <= std::ssize(offers_)) get<EventShopProxy>().buyQunyinOffer(offers_[number - 1].id);
      },
      [this](int number, Widget&) { preview(number); });
  ui().onTap("btn_refresh", [this] { get<EventShopProxy>().refreshQunyinOffers(onOffers()); });
}

void QunyinShopPage::onShow() {
  listen<QunyinBought>([this](const QunyinBought& bought) {
    // The purchase is marked in the kept list, which greys the button without asking for the
    // offers again.
    for (QunyinOffer& offer : offers_) {
      if (offer.id == bought.id) offer.stamp = bought.stamp;
    }
    updateItemShow();
  });
}

void QunyinShopPage::update() {
  sendWhenFree([this] { return get<EventShopProxy>().getQunyinOffers(onOffers()); });
}

EventShopProxy::Offers QunyinShopPage::onOffers() {
  return bind([this](const std::vector<QunyinOffer>& offers) { showOffers(offers); });
}

void QunyinShopPage::showOffers(const std::vector<QunyinOffer>& offers) {
  // Cut to the number of panels, since offerPanel() is called for each offer kept.
  offers_.assign(offers.begin(), offers.begin() + std::min<std::ptrdiff_t>(std::ssize(offers), kOfferPanels));
  showOfferCount(ui(), static_cast<int>(offers_.size()));
  for (int number = 1; number <= std::ssize(offers_); ++number) {
    const QunyinOffer& offer = offers_[number - 1];
    showOffer(offerPanel(ui(), number), rowOf(tables(), offer), amountText(offer), offer.sell);
  }
  updateItemShow();
  // Called once directly, so the text does not wait a second for the first tick. The timer is
  // started only if none runs, as this method is run for each reply.
  showCountdown();
  if (!countdown_.active()) countdown_ = every(1, [this] { showCountdown(); });
}

void QunyinShopPage::updateItemShow() const {
  // Once the event is closed, the buttons and the balance stay as they were last drawn.
  if (!checkActivityOpened(player(), scheduleOf(player(), Event::kQunyinShop)).open) return;
  for (int number = 1; number <= std::ssize(offers_); ++number) {
    // A stamp above 0 marks an offer as bought.
    offerPanel(ui(), number).setEnabled("btn_ok", offers_[number - 1].stamp <= 0);
  }
  ui().setText("img_banner/lbl_amount", player().items.getItemAmountById(kHeroOfferCurrency));
}

// Without offers there is no refresh time, and asking again would bring none either: the page waits to be shown anew.
// An overdue refresh asks again at the tick that each reply makes, and at each tick of the timer.
void QunyinShopPage::showCountdown() {
  if (offers_.empty()) return ui().setText("lbl_remain_time", "");
  // The first offer's refresh time stands for the whole list. With a stamp of 1000 and a clock of
  // 940 the label shows 60 seconds; at 1000 the page asks for new offers.
  const Seconds remaining = offers_.front().refresh_stamp - player().now();
  if (remaining > 0) return ui().setText("lbl_remain_time", "剩余刷新时间：" + numberToTime(remaining));
  ui().setText("lbl_remain_time", "刷新中...");
  get<EventShopProxy>().getQunyinOffers(onOffers());
}

void QunyinShopPage::preview(int number) const {
  if (number > std::ssize(offers_)) return;
  const QunyinOffer& offer = offers_[number - 1];
  int heroType = offer.isHero() ? offer.item_id : 0;
  if (!offer.isHero()) {
    // A fragment leads to its hero through use_id. An unknown fragment leaves 0, and the lookup
    // below then decides whether there is a hero to show.
    if (const ItemRow* fragment = tables().BasicItems.find(offer.item_id)) heroType = fragment->use_id;
  }
  if (tables().BasicHeros.find(heroType) == nullptr) return;
  get<ccHeroDetail>().show(std::make_shared<cHero>(player(), HeroData{.hero_id = heroType}), kTimeLimitWindow);
}

}  // namespace tripod
