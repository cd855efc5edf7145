#pragma once

#include "common/controls/amount_stepper.h"
#include "shell/popup.h"

namespace tripod {

struct ItemRow;

struct ItemBuyHooks {
  /// The player has declined; the closing has just begun.
  std::function<void()> cancel;
  /// The popup has closed, for whatever reason.
  std::function<void()> close;
};

/// Buys a chosen amount of one item type. The current screen hears `ItemBought` once the server has sold it.
class ccItemBuy final : public Popup {
 public:
  explicit ccItemBuy(Client& client) : Popup(client, "brisko/item_buy_ui.json") {}

  void show(const ItemRow& item, Amount amount = 1, ItemBuyHooks hooks = {});

 private:
  void decline();
  void onClosed() override;

  AmountStepper stepper_;
  ItemBuyHooks hooks_;
};

/// Shows `img_stone` or `img_gold` of `holder`, whichever the item is paid in, and returns its unit price.
Amount showItemCurrency(Widget& holder, const ItemRow& item);

}  // namespace tripod
