#pragma once

#include <string>

#include "shell/service.h"

namespace tripod {

/// Tells the player how the check of each order ended, wherever he is: when another box is open, a little later.
class OrderReports final : public Service {
 public:
  explicit OrderReports(Client& client);

 private:
  void report(const std::string& outcome);

  /// Ends at logout, with the reports that wait.
  Scope account_;
};

}  // namespace tripod
