#pragma once

#include "shell/service.h"

namespace tripod {

/// Tells the player how the check of each order ended, wherever he is, in the message box; like any other message,
/// it is not shown while another box is open.
class OrderReports final : public Service {
 public:
  explicit OrderReports(Client& client);
};

}  // namespace tripod
