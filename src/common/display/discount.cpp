/*
 * Looks up an event's price cut once, at construction, then applies it to prices and shows its
 * badge.
 */
#include "common/display/discount.h"

#include "base/numbers.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "model/activity_config.h"

namespace tripod {

Discount::Discount(const Player& player, const std::string& event) {
  const ActivityConfig* entry = getActivityConfig(player, event);
  // Tenths of the price still to pay: 8 turns 200 into 160. While the event is not shown the value
  // stays empty and prices are unchanged.
  if (checkActivityShow(player, entry)) tenths_ = parseNumber(entry->extra);
}

void Discount::showBadge(Widget& holder, std::string_view price) const {
  constexpr double kGap = 5;
  const std::string picture = "images/label_zhe_" + numberToText(tenths_.value_or(kFull)) + ".png";
  Widget& badge = holder.find("img_discount");
  badge.setVisible(tenths_ && holder.stage().pictures().exists(picture));
  if (!badge.isVisible()) return;

  // Reads the price label's box as it is now, so its text has to be set first.
  const Rect label = holder.find(price).boxInParent();
  badge.setImage(picture);
  badge.setAnchor({0, 0.5});
  badge.setPosition(label.right() + kGap, label.center().y);
}

}  // namespace tripod
