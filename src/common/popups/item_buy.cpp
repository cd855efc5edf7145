/*
 * Sells an amount of one item: `show` fills the card and ties the price label to the stepper, and
 * OK sends the item id with the amount then chosen. Cancel and close both go through `decline`,
 * whereas the close hook hangs on `onClosed`, so it also runs after a purchase.
 */
#include "common/popups/item_buy.h"

#include "base/numbers.h"
#include "common/display/info_card.h"
#include "data/item_rows.h"
#include "proxy/shop_proxy.h"

namespace tripod {

Amount showItemCurrency(Widget& holder, const ItemRow& item) {
  // Stone wins when a row carries both prices.
  const bool inIngots = item.price_stone > 0;
  holder.setVisible("img_stone", inIngots);
  holder.setVisible("img_gold", !inIngots);
  return inIngots ? item.price_stone : item.price_gold;
}

void ccItemBuy::show(const ItemRow& item, Amount amount, ItemBuyHooks hooks) {
  if (!open()) return;
  hooks_ = std::move(hooks);
  showTypeCard(ui(), item);
  const auto showPayment = [this, price = static_cast<double>(showItemCurrency(ui(), item))](Amount chosen) {
    // Multiplied as doubles and then clamped, so a huge amount cannot overflow the integer.
    ui().setText("lbl_payment", clampToInt64(price * static_cast<double>(chosen)));
  };
  stepper_.attach(ui(), scope(), {.amount = amount, .onShow = showPayment});

  ui().onTap("btn_ok", [this, id = item.id] {
    get<ShopProxy>().buy(id, stepper_.amount());
    hide();
  });
  for (const char* button : {"btn_cancel", "btn_close"}) ui().onTap(button, [this] { decline(); });
}

void ccItemBuy::decline() {
  hide();
  if (hooks_.cancel) hooks_.cancel();
}

void ccItemBuy::onClosed() {
  // The hooks are emptied before the call, so a hook that shows this popup again does not lose its
  // new ones.
  if (const auto close = std::exchange(hooks_, {}).close) close();
}

}  // namespace tripod
