/*
 * Offer panels are found by number, counted from 1, and share one set of child names, so filling,
 * counting and wiring work alike for each page that has them.
 */
#include "features/events/offer_panels.h"

#include <fmt/core.h>

#include "data/object_row.h"
#include "engine/widgets/widget.h"
#include "shell/item_icon.h"

namespace tripod {

Widget& offerPanel(const Widget& page, int number) {
  return page.find(fmt::format("pnl_item{}", number));
}

void showOffer(Widget& panel, const ObjectRow& row, const std::string& amount, long long price) {
  showIcon(panel.find("ImageView_1531"), row);
  panel.setText("lbl_amount", amount);
  panel.setText("lbl_stone", std::to_string(price));
}

void showOfferCount(const Widget& page, int count) {
  for (int number = 1; number <= kOfferPanels; ++number) offerPanel(page, number).setVisible(number <= count);
}

void wireOffers(const Widget& page, const std::function<void(int number)>& buy,
                const std::function<void(int number, Widget& picture)>& preview) {
  for (int number = 1; number <= kOfferPanels; ++number) {
    Widget& panel = offerPanel(page, number);
    // The handlers hold the number, not the offer: panels are wired once and refilled later, so
    // the callbacks must look up the current offer and cope with a number beyond the list.
    panel.onTap("btn_ok", [buy, number] { buy(number); });
    Widget& picture = panel.find("ImageView_1531");
    picture.onTap([preview, number, &picture] { preview(number, picture); });
  }
}

}  // namespace tripod
