#pragma once

#include "shell/service.h"

namespace tripod {

/// Shows what the events' replies bring wherever the player is by then, where it is this feature's to show: the
/// lord's new level after a drill or an offering, and a summon's gains with their line.
class EventReports final : public Service {
 public:
  explicit EventReports(Client& client);
};

}  // namespace tripod
