#pragma once

#include "common/pages/page_host.h"
#include "model/events.h"

namespace tripod {

/// What the three event windows share: their pages come from `EventPages`, and their tabs carry red dots.
class EventWindow : public PageHost {
 protected:
  EventWindow(Client& client, EventHost host, std::string name, std::string layout, std::string pageView);

  std::optional<int> firstDottedPosition() const;

 private:
  std::vector<Page*> listPages() override;
  void onBuilt() override;
  void refreshDots() const;

  EventHost host_;
  /// By tab. An event that ends while the window is open keeps its place, so the dots after it stay on their tabs.
  std::vector<Event> events_;
};

}  // namespace tripod
