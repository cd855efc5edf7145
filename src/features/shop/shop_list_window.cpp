/*
 * Switches one window between recruit offers and a goods list shared by items and packs. onEnter
 * stores the free-draw data before it calls catalogChange, because the countdowns read that data.
 * A draw is requested through ShopProxy and comes back as HeroRecruited, after which the stored
 * data is updated, the gains are presented and the offers are drawn again. Pack purchases also go
 * through the proxy, and their signals refresh the list.
 */
#include "features/shop/shop_list_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/controls/list_screen.h"
#include "common/display/info_card.h"
#include "common/display/progress.h"
#include "common/display/recruit_price.h"
#include "common/guide/help_nav.h"
#include "common/pages/event_pages.h"
#include "common/popups/get_hero.h"
#include "common/popups/item_buy.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_items.h"
#include "proxy/shop_proxy.h"
#include "shell/reward_popups.h"

namespace tripod {

void ShopListWindow::create(const WindowParams&) {
  discount_ = recruitDiscount(player());
  tabs_.attach(find("pnl_tab"), [this](int tab) { catalogChange(static_cast<ShopTab>(tab)); });
  ui().onTap("btn_charge", [this] { windows().replaceWindow(kChargeWindow); });
  for (int offer = 1; offer <= kRecruitOffers; ++offer) {
    offerPanel(offer).onTap("btn_hire", [this, offer] { recruit(offer); });
  }
  listen<HeroRecruited>([this](const HeroRecruited& recruited) { onRecruited(recruited.data); });
  // Both pack signals share this: the reload fills the rows again, so that fillPack reads the
  // changed bought flags.
  const auto packBought = [this] {
    find<TableView>("sv_items").reload();
    tell("购买礼包成功！");
  };
  listen<VipGiftBought>(packBought);
  listen<OneTimePackBought>(packBought);
  listen<ItemBought>([this] { tell("购买道具成功！"); });
  listen<OpenCharge>([this] { get<ccGetHero>().hide(); });
}

void ShopListWindow::onEnter(const WindowParams& params) {
  showBars();
  const auto shop = params.get<ShopParams>();
  data_ = shop.data;
  catalogChange(shop.catalog);
}

void ShopListWindow::catalogChange(ShopTab tab) {
  const bool changed = tabs_.select(static_cast<int>(tab));
  ui().setVisible("pnl_hire", tab == ShopTab::kRecruit);
  ui().setVisible("sv_items", tab != ShopTab::kRecruit);
  if (tab == ShopTab::kRecruit) return showOffers();

  auto& list = find<TableView>("sv_items");
  // Choosing the same goods tab again just fills the existing list anew. A real change swaps the
  // row template first, because fillPack and fillItem set different widgets.
  if (!changed) return list.reload();
  const bool isPacks = tab == ShopTab::kPacks;
  list.chooseTemplates([isPacks](int) { return isPacks ? "pnl_pack" : "pnl_item"; });
  const auto fill = [this, isPacks](Widget& row, const ItemRow* goods) {
    isPacks ? fillPack(row, *goods) : fillItem(row, *goods);
  };
  showList(ui(), isPacks ? packsForSale() : itemsForSale(), fill, Scroll::kToTop);
}

Widget& ShopListWindow::offerPanel(int offer) const {
  return find(fmt::format("pnl_hire_{}", offer));
}

void ShopListWindow::showOffers() {
  for (int offer = 1; offer <= kRecruitOffers; ++offer) {
    Widget& panel = offerPanel(offer);
    panel.setVisible("tips", offer != kSilverOffer && player().role.first_twisted_egg.at(offer) == 0);
    showRecruitPrice(panel, "img_price", player(), offer, discount_);
    showRecruitToken(panel, "img_price", player(), offer);
  }
  ui().setText("lbl_guarantee", guaranteeText(player()));
  // Coming back to this tab must not start a second timer, hence the check. The direct tick()
  // fills the labels now, not a second later.
  if (!tick_.active()) tick_ = every(1, [this] { tick(); });
  tick();
}

// Shows no draws, a running cool-down or a ready draw, in that order of precedence. With
// twisted_free_max 5 and times1 2 the silver offer has 3 draws left: it shows the countdown while
// that is positive, then 3 out of 5.
void ShopListWindow::tick() {
  for (int offer = 1; offer <= kRecruitOffers; ++offer) {
    Widget& panel = offerPanel(offer);
    const int left = freeDrawsLeft(offer);
    if (left <= 0) {
      panel.setText("lbl_free", "0");
    } else if (coolDownLeft(offer) > 0) {
      panel.setText("lbl_free_caption", "下次免费时间");
      panel.setText("lbl_free", numberToTime(coolDownLeft(offer)));
    } else {
      panel.setText("lbl_free_caption", "剩余免费次数");
      panel.setText("lbl_free", offer == kSilverOffer ? ratioText(left, player().config.twisted_free_max) : "1");
    }
  }
}

// Zero or less means that the wait is over. Stamps are stored from index 0, but twisted_stamp is
// indexed by the offer number itself. A stamp of 1000 with a wait of 600 gives 300 at time 1300.
Seconds ShopListWindow::coolDownLeft(int offer) const {
  return data_.stamps.at(offer - 1) + player().config.twisted_stamp[offer] - player().now();
}

int ShopListWindow::freeDrawsLeft(int offer) const {
  return offer == kSilverOffer ? player().config.twisted_free_max - data_.times1 : 1;
}

// Tests the same two conditions as tick(), so a draw shown as free is also requested as free.
void ShopListWindow::recruit(int offer) {
  if (coolDownLeft(offer) <= 0 && freeDrawsLeft(offer) > 0) {
    get<ShopProxy>().free_twisted(offer);
  } else {
    get<ShopProxy>().twisted(offer);
  }
}

void ShopListWindow::onRecruited(const Recruitment& result) {
  // A result without a stamp leaves the free-draw data alone, times1 included.
  if (result.stamp) {
    data_.stamps.at(result.type - 1) = *result.stamp;
    data_.times1 = result.times1;
  }
  if (get<ccHelpNav>().current()) get<ccHelpNav>().hide();
  presentRecruit(result);
  catalogChange(ShopTab::kRecruit);
}

// Anything but a single draw goes to the item list. A single draw shows its first hero, or else
// its first item: a hero fragment takes name and sound from the hero in use_id, other items use
// the general reward popup.
void ShopListWindow::presentRecruit(const Recruitment& result) {
  const Gains& gains = result.gains;
  if (result.times != 1) {
    get<ItemsListWnd>().show(gains.items_list);
  } else if (!gains.inc_heros.empty()) {
    get<ccGetHero>().show(ShownHero::of(gains.inc_heros.front()->info()), result);
  } else if (!gains.inc_items.empty()) {
    const auto& [fragments, amount] = gains.inc_items.front();
    const ItemRow& item = fragments->info();
    if (item.type != ItemType::kHeroFragment) return showRewards(client(), gains.items_list);
    const HeroRow& hero = tables().BasicHeros[item.use_id];
    get<ccGetHero>().show({item.icon, hero.name, item.grade, hero.sound, amount}, result);
  }
}

ShopListWindow::Goods ShopListWindow::goodsOf(SaleCategory category) const {
  return tables().BasicItems.where([&](const ItemRow& row) { return player().items.saleCategory(row) == category; });
}

ShopListWindow::Goods ShopListWindow::itemsForSale() const {
  Goods items = goodsOf(SaleCategory::kShop);
  std::ranges::stable_sort(items, {}, &ItemRow::index);
  return items;
}

// Special packs come first, then one-time offers, then VIP packs. specialPacks() also marks its
// ids in player().items, the object that goodsOf() then asks for categories.
ShopListWindow::Goods ShopListWindow::packsForSale() {
  Goods packs = specialPacks();
  for (const SaleCategory category : {SaleCategory::kOneTimeOffer, SaleCategory::kVipPack}) {
    std::ranges::copy(goodsOf(category), std::back_inserter(packs));
  }
  return packs;
}

ShopListWindow::Goods ShopListWindow::specialPacks() {
  constexpr auto kEvent = "activity_shop_tegong";
  if (!checkActivityOpened(client(), kEvent)) return {};
  const ActivityConfig* event = getActivityConfig(player(), kEvent);

  Goods packs;
  // Ids unknown to BasicItems are skipped. Since the result is reversed below, ids 7, 8, 9 are
  // listed as 9, 8, 7.
  for (const int id : Json::parse(event->extra).value_or(Json()).toInts()) {
    if (const ItemRow* pack = tables().BasicItems.find(id)) {
      player().items.markSpecialOffer(id);
      packs.push_back(pack);
    }
  }
  std::ranges::reverse(packs);
  return packs;
}

void ShopListWindow::fillItem(Widget& row, const ItemRow& item) {
  showTypeCard(row, item);
  row.setText("lbl_price", showItemCurrency(row, item));
  row.onTap("btn_buy", [this, &item] { get<ccItemBuy>().show(item); });
}

void ShopListWindow::fillPack(Widget& row, const ItemRow& pack) {
  showTypeCard(row, pack);
  row.setText("lbl_price", pack.price_stone);
  row.setText("lbl_original", pack.original_stone);
  row.onTap("img_item_bg", [this, &pack] {
    get<ItemsListWnd>().show(rewardToList(tables(), pack.effect), ItemsListWnd::Method::kPreview);
  });

  const Role& role = player().role;
  const bool isVipGift = player().items.saleCategory(pack) == SaleCategory::kVipPack;
  // use_id is the position in the bought flags and, for a VIP gift, also the level required: 3
  // needs VIP 3 or higher. The separate vip > 0 test keeps VIP 0 out even if use_id is 0.
  const bool bought = (isVipGift ? role.vip_gift : role.item_buy_one).isSet(pack.use_id);
  Widget& buy = row.find("btn_buy");
  showClaim(buy, row.find("img_buy"), bought, !isVipGift || (role.vip > 0 && role.vip >= pack.use_id));
  buy.onTap([this, isVipGift, id = pack.id] {
    isVipGift ? get<ShopProxy>().buy_vip_gift(id) : get<ShopProxy>().buy_one(id);
  });
}

}  // namespace tripod
