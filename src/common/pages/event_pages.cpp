/*
 * Tells which of the registered event pages a window lists at present, and which of those have a
 * red dot. Both dot queries start from `listed`, so a hidden event or one of another window adds
 * no dot, and results are worked out afresh on each call.
 */
#include "common/pages/event_pages.h"

#include <algorithm>

#include "model/activity_config.h"

namespace tripod {

std::vector<Event> EventPages::listed(EventHost host) const {
  std::vector<Event> events;
  // The map is sorted by `Event`, so that order makes the tab order, not the order of the `add`
  // calls.
  for (const auto& [event, page] : pages_) {
    if (hostOf(event) == host && isShow(player(), event)) events.push_back(event);
  }
  return events;
}

std::vector<bool> EventPages::tips(EventHost host) const {
  std::vector<bool> dots;
  for (const Event event : listed(host)) dots.push_back(tripod::isTips(player(), event));
  return dots;
}

bool EventPages::isTips(EventHost host) const {
  return std::ranges::any_of(listed(host), [this](Event event) { return tripod::isTips(player(), event); });
}

std::vector<bool> RoleActivityReward::isTips() const {
  return get<EventPages>().tips(EventHost::kRewards);
}

bool checkActivityOpened(Client& client, const std::string& id) {
  return checkActivityOpened(client.player(), getActivityConfig(client.player(), id)).open;
}

}  // namespace tripod
