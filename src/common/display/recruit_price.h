#pragma once

#include <string>
#include <string_view>

#include "common/display/discount.h"

// What the shop and the recruitment result say about the three recruitment offers.

namespace tripod {

inline constexpr int kSilverOffer = 1;
inline constexpr int kPremiumOffer = 3;

Discount recruitDiscount(const Player& player);

/// Writes the offer's price into `lbl_price` of `holder`, with its currency in `icon` and the discount's badge.
void showRecruitPrice(Widget& holder, std::string_view icon, const Player& player, int offer, const Discount& discount);
/// Puts the offer's token and the number held in place of the price, if the player holds one.
void showRecruitToken(Widget& holder, std::string_view icon, const Player& player, int offer);

/// How far off the premium offer's guaranteed hero is.
std::string guaranteeText(const Player& player);

}  // namespace tripod
