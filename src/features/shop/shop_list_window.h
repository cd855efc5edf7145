/*
 * Declares a window that puts recruit offers and goods lists behind one tab strip, and keeps the
 * free-draw data as a member so that a one-second timer can recompute the countdowns.
 */
#pragma once

#include "common/controls/tab_strip.h"
#include "common/display/discount.h"
#include "data/item_rows.h"
#include "shell/params/shop_params.h"
#include "shell/window.h"

namespace tripod {

struct Recruitment;

/// The shop: recruitment, items and gift packs.
class ShopListWindow final : public WINDOW {
 public:
  static constexpr auto kName = kShopWindow;
  explicit ShopListWindow(Client& client) : WINDOW(client, kName, "brisko/shop_list_ui.json") {}

 private:
  using Goods = std::vector<const ItemRow*>;

  void create(const WindowParams&) override;
  void onEnter(const WindowParams& params) override;
  void catalogChange(ShopTab tab);

  Widget& offerPanel(int offer) const;
  void showOffers();
  void tick();
  Seconds coolDownLeft(int offer) const;
  int freeDrawsLeft(int offer) const;
  void recruit(int offer);
  void onRecruited(const Recruitment& result);
  void presentRecruit(const Recruitment& result);

  Goods goodsOf(SaleCategory category) const;
  Goods itemsForSale() const;
  // Not const, because specialPacks() marks the offers it finds on the player's items.
  Goods packsForSale();
  Goods specialPacks();
  void fillItem(Widget& row, const ItemRow& item);
  void fillPack(Widget& row, const ItemRow& pack);

  TabStrip tabs_;
  // Replaced on entering and updated by onRecruited when a result carries a stamp.
  FreeDraws data_;
  Discount discount_;
  Timer tick_;
};

}  // namespace tripod
