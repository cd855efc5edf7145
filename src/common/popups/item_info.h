#pragma once

#include <functional>

#include "data/units.h"
#include "shell/popup.h"

namespace tripod {

struct ItemRow;

struct ItemInfoHooks {
  /// The player has closed the card; the closing has just begun.
  std::function<void()> cancel;
  /// The card has closed, for whatever reason.
  std::function<void()> close;
};

/// One item type's card. When some are held, its use button opens a box, takes a pill or opens a gift pack; the reply
/// is shown by the bag, which the player is in then.
class ccItemInfo final : public Popup {
 public:
  explicit ccItemInfo(Client& client) : Popup(client, "brisko/item_info_ui.json") {}

  /// `held` 0 is a preview: the card with one close button in the middle. An unknown item shows nothing.
  void show(int itemId, Amount held, ItemInfoHooks hooks = {});

 private:
  void use(const ItemRow& item);
  void decline();
  void onClosed() override;

  ItemInfoHooks hooks_;
};

}  // namespace tripod
