/*
 * Shows what a recruitment offer costs, either its discounted price or the token held for it, and
 * counts the draws to the guaranteed hero. Run showRecruitToken after showRecruitPrice: it
 * overwrites the icon and price and hides the badge, and leaves them alone when no token applies.
 */
#include "common/display/recruit_price.h"

#include "base/numbers.h"
#include "engine/widgets/widget.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_items.h"

namespace tripod {

Discount recruitDiscount(const Player& player) {
  return Discount(player, "activity_hero_hire_discount");
}

void showRecruitPrice(Widget& holder, std::string_view icon, const Player& player, int offer,
                      const Discount& discount) {
  const double price = discount.of(player.config.twisted_req[offer]);
  holder.setImage(icon, offer == kSilverOffer ? "icon_sliver.png" : "icon_gold.png");
  holder.setText("lbl_price", offer == kSilverOffer ? numberFormat1(price) : numberToText(price));
  discount.showBadge(holder);
}

void showRecruitToken(Widget& holder, std::string_view icon, const Player& player, int offer) {
  // The silver offer has no token, so its price stands.
  if (offer == kSilverOffer) return;
  const auto token = player.items.getItemById(offer == kPremiumOffer ? kPremiumRecruitToken : kRecruitToken);
  if (!token || token->amount() <= 0) return;
  holder.setImage(icon, tokenPicture(token->info().icon));
  holder.setText("lbl_price", token->amount());
  holder.setVisible("img_discount", false);
}

std::string guaranteeText(const Player& player) {
  // With a guarantee at 10 and a count of 3, 10 - 3 - 1 = 6 draws come before the sure one; at a
  // count of 9 the result is 0 and the present draw is the sure one.
  const int draws = player.config.twisted_hero_times_get_a - player.role.twisted_hero_times - 1;
  return draws > 0 ? std::to_string(draws) + "次以后必得A级" : "本次招募必得A级";
}

}  // namespace tripod
