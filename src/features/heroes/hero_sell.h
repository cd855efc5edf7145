#pragma once

#include <functional>
#include <memory>

#include "common/controls/amount_stepper.h"
#include "shell/popup.h"

namespace tripod {

class cItem;

/// Lets the player choose how many fragments of one hero to sell, from all that are held down to one.
class ccHeroSell final : public Popup {
 public:
  explicit ccHeroSell(Client& client) : Popup(client, "brisko/piece_sell_ui.json") {}

  /// `onChosen` gets the amount once the player sells.
  void show(const std::shared_ptr<cItem>& fragment, std::function<void(Amount amount)> onChosen);

 private:
  void sell();

  AmountStepper stepper_;
  std::function<void(Amount)> onChosen_;
};

}  // namespace tripod
