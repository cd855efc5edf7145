/*
 * Sells items through the proxy itself and uses the hooks only to tell the caller how the popup
 * ended.
 */
#include "features/heroes/item_sell.h"

#include "base/numbers.h"
#include "common/display/info_card.h"
#include "data/item_rows.h"
#include "model/formatters.h"
#include "proxy/items_proxy.h"

namespace tripod {

void ccItemSell::show(const ItemRow& item, Amount amount, ItemSellHooks hooks) {
  if (!open()) return;
  hooks_ = std::move(hooks);
  showTypeCard(ui(), item);
  ui().setVisible("img_stone", false);
  ui().setVisible("img_gold", true);
  const auto showPayment = [this, price = static_cast<double>(item.effect.gold)](Amount chosen) {
    ui().setText("lbl_payment", numberFormat1(price * static_cast<double>(chosen)));
  };
  // An amount below 1 starts at 1. At a price of 150, choosing 4 shows 600.
  stepper_.attach(ui(), scope(), {.amount = std::max<Amount>(amount, 1), .onShow = showPayment});

  ui().onTap("btn_ok", [this, id = item.id] {
    get<ItemsProxy>().sell(id, stepper_.amount());
    hide();
  });
  for (const char* button : {"btn_cancel", "btn_close"}) ui().onTap(button, [this] { decline(); });
}

// Relies on hide not calling onClosed at once, because that empties both hooks and the cancel
// would be lost.
void ccItemSell::decline() {
  hide();
  if (hooks_.cancel) hooks_.cancel();
}

void ccItemSell::onClosed() {
  if (const auto close = std::exchange(hooks_, {}).close) close();
}

}  // namespace tripod
