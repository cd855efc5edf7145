/*
 * Credits stamina, orders and provisions with the points earned since their stamps. Nothing ticks
 * in the background: a value is current only after its update has run, which moves value and stamp
 * together. The three share one interval and differ in their caps.
 */
#include "model/regeneration.h"

#include <algorithm>

#include "model/config.h"
#include "model/player.h"
#include "model/role.h"

namespace tripod {
namespace {

void regenerate(const Player& player, int& value, Seconds& stamp, int cap) {
  regenerateUntil(player.now(), value, stamp, cap, player.config.action_point_refresh_interval);
}

}  // namespace

void regenerateUntil(Seconds now, int& value, Seconds& stamp, int cap, Seconds interval) {
  // A value at or above the cap is left as it is, never cut down. The interval test also guards
  // the division below.
  if (value >= cap || interval <= 0 || now - stamp < interval) return;
  const Seconds points = (now - stamp) / interval;
  if (value + points > cap) {
    value = cap;
    stamp = now;
  } else {
    value += static_cast<int>(points);
    // Only whole intervals are consumed. With interval 300, stamp 1000 and now 1700, two points
    // are added and the stamp becomes 1600, so the remaining 100 seconds count towards the next
    // point.
    stamp += points * interval;
  }
}

Seconds untilFull(Seconds stamp, Amount missing, Seconds interval, Seconds now) {
  if (missing <= 0) return 0;
  // Three points missing at interval 300 since stamp 1000 are complete at 1900; at 1700 that
  // leaves 200 seconds.
  return std::max<Seconds>(stamp + missing * interval - now, 0);
}

void updateActionPoint(Player& player) {
  regenerate(player, player.role.action_point, player.role.ap_stamp, player.config.max_action_point);
}

void updateOrder(Player& player) {
  regenerate(player, player.role.order, player.role.order_stamp, player.config.max_order);
}

void updateHay(Player& player) {
  regenerate(player, player.role.hay, player.role.hay_stamp, player.config.max_hay);
}

}  // namespace tripod
