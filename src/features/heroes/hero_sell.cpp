/*
 * Offers a stack of fragments for sale in a popup and hands the chosen amount to the caller, who
 * does the selling.
 */
#include "features/heroes/hero_sell.h"

#include "common/display/info_card.h"
#include "model/item.h"

namespace tripod {

void ccHeroSell::show(const std::shared_ptr<cItem>& fragment, std::function<void(Amount)> onChosen) {
  if (!fragment || fragment->amount() < 1 || !open()) return;
  onChosen_ = std::move(onChosen);
  showTypeCard(ui(), fragment->info());
  stepper_.attach(ui(), scope(), {.amount = fragment->amount(), .max = fragment->amount()});
  ui().onTap("btn_sell", [this] { sell(); });
}

// The amount is read before the popup goes, and the callback is emptied before it runs, so it
// can't run twice.
void ccHeroSell::sell() {
  const Amount amount = stepper_.amount();
  hideAtOnce();
  if (const auto chosen = std::exchange(onChosen_, nullptr)) chosen(amount);
}

}  // namespace tripod
