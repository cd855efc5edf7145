/*
 * Sells goods for legion coins, with the offers picked from a table by weekday. A repeating check
 * and each update compare the weekday of the player's clock with the one last drawn, and filter
 * again only when they differ. A tap sends the purchase to the proxy, and the coin count follows
 * when the purchase is announced.
 */
#include "features/legion/ui_shop.h"

#include <fmt/core.h>

#include "common/controls/list_screen.h"
#include "data/item_rows.h"
#include "data/legion_rows.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "model/player.h"
#include "model/role_items.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
uiShop::uiShop(Client& client) : Page(client, {"brisko/juntuan_shop_ui.json", "jt_btn_shop", "商店"}) {}

void uiShop::create() {
  showOffers();
}

void uiShop::onShow() {
  listen<LegionGoodsBought>([this] { showCoins(); });
  every(1, [this] { checkWeekday(); });
}

void uiShop::update() {
  if (!player().juntuan.info) return;
  checkWeekday();
  showCoins();
}

void uiShop::checkWeekday() {
  const int today = calendarOf(player().now()).weekday;
  // An empty weekday_ equals no number, so the first check always fills the list.
  if (weekday_ == today) return;
  weekday_ = today;
  offers_ = tables().BasicJunTuanShop.where([today](const JunTuanShopRow& row) { return row.weeks == today; });
  showOffers();
}

void uiShop::showOffers() {
  showList(ui(), offers_, [this](Widget& row, const JunTuanShopRow* offer) {
    row.setText("lbl_name", offer->name);
    row.setText("lbl_desc", offer->desc);
    showIcon(row.find("img_head"), offer->picture(), offer->grade);
    row.onTap("btn_get", [this, id = offer->id] { get<JunTuanProxy>().shop(id); });
  });
}

void uiShop::showCoins() const {
  ui().setText("lbl_coin", fmt::format("{}", player().items.getItemAmountById(kLegionCoin)));
}

}  // namespace tripod
