#pragma once

#include <functional>

#include "common/controls/amount_stepper.h"
#include "shell/popup.h"

namespace tripod {

struct ItemRow;

struct ItemSellHooks {
  /// The player has declined; the closing has just begun.
  std::function<void()> cancel;
  /// The popup has closed, for whatever reason.
  std::function<void()> close;
};

/// Sells a chosen amount of one sellable item type for silver. The amount held is only where the stepper starts.
class ccItemSell final : public Popup {
 public:
  explicit ccItemSell(Client& client) : Popup(client, "brisko/item_sell_ui.json") {}

  void show(const ItemRow& item, Amount amount = 1, ItemSellHooks hooks = {});

 private:
  void decline();
  void onClosed() override;

  AmountStepper stepper_;
  ItemSellHooks hooks_;
};

}  // namespace tripod
