#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/pages/page.h"
#include "model/events.h"

namespace tripod {

/// The event pages that this client has. An event without a page is not listed and gives no red dot.
class EventPages final : public Service {
 public:
  using Service::Service;

  /// Gives the event its page, made from the client and the arguments.
  template <typename Kind, typename... Arguments>
  void add(Event event, const Arguments&... arguments) {
    pages_[event] = std::make_unique<Kind>(client(), arguments...);
  }

  /// The events to list in that window now, in tab order.
  std::vector<Event> listed(EventHost host) const;
  Page& pageOf(Event event) const { return *pages_.at(event); }
  /// The red dot of each listed tab of that window, in tab order.
  std::vector<bool> tips(EventHost host) const;
  /// Whether any tab of that window has a red dot.
  bool isTips(EventHost host) const;

 private:
  std::map<Event, std::unique_ptr<Page>> pages_;
};

/// The rewards window's red dots, which the home screen's rewards button sums up.
class RoleActivityReward final : public Service {
 public:
  using Service::Service;

  /// One for each listed tab of the rewards window, in tab order.
  std::vector<bool> isTips() const;
};

/// Whether the event with that schedule entry can be used now.
bool checkActivityOpened(Client& client, const std::string& id);

}  // namespace tripod
