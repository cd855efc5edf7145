#include "common/pages/event_pages.h"

#include <algorithm>

#include "model/activity_config.h"

namespace tripod {

std::vector<Event> EventPages::listed(EventHost host) const {
  std::vector<Event> events;
  for (const auto& [event, page] : pages_) {
    if (hostOf(event) == host && isShow(player(), event)) events.push_back(event);
  }
  return events;
}

bool EventPages::isTips(EventHost host) const {
  return std::ranges::any_of(listed(host), [this](Event event) { return tripod::isTips(player(), event); });
}

bool checkActivityOpened(Client& client, const std::string& id) {
  return checkActivityOpened(client.player(), getActivityConfig(client.player(), id)).open;
}

}  // namespace tripod
