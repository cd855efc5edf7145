#pragma once

#include <functional>
#include <string>

namespace tripod {

class Widget;
struct ObjectRow;

/// The six offer panels "pnl_item1" to "pnl_item6" of the black market and the hero offer shop.
inline constexpr int kOfferPanels = 6;

Widget& offerPanel(const Widget& page, int number);
/// Fills the panel from the offer's row and shows it.
void showOffer(Widget& panel, const ObjectRow& row, const std::string& amount, long long price);
/// Shows the first `count` panels and hides the others.
void showOfferCount(const Widget& page, int count);
/// Wires each panel's buy button and picture to the offer of its number, from 1.
void wireOffers(const Widget& page, const std::function<void(int number)>& buy,
                const std::function<void(int number, Widget& picture)>& preview);

}  // namespace tripod
