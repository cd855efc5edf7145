#include "features/events/event_window.h"

#include "common/bars/bottom.h"
#include "common/pages/event_pages.h"

namespace tripod {

EventWindow::EventWindow(Client& client, EventHost host, std::string name, std::string layout, std::string pageView)
    : PageHost(client, std::move(name), std::move(layout), std::move(pageView)), host_(host) {}

std::vector<Page*> EventWindow::listPages() {
  events_ = get<EventPages>().listed(host_);
  std::vector<Page*> pages;
  for (const Event event : events_) pages.push_back(&get<EventPages>().pageOf(event));
  return pages;
}

void EventWindow::onBuilt() {
  refreshDots();
  every(1, [this] { refreshDots(); });
}

// Each dot is the event's of its own tab, as the tabs were last listed: an event that has begun or ended since moves
// no dot onto a neighbour's tab.
void EventWindow::refreshDots() const {
  for (int i = 0; i < std::ssize(events_); ++i) updateTips(i + 1, isTips(player(), events_[i]));
  get<ccBottom>().update();
}

std::optional<int> EventWindow::firstDottedPosition() const {
  for (int i = 0; i < std::ssize(events_); ++i) {
    if (isTips(player(), events_[i])) return i + 1;
  }
  return std::nullopt;
}

}  // namespace tripod
