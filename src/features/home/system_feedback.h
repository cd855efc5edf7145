#pragma once

#include "shell/popup.h"

namespace tripod {

/// Tells the player how to report a problem.
class ccSystemFeedback final : public Popup {
 public:
  explicit ccSystemFeedback(Client& client) : Popup(client, "brisko/system_feedback_ui.json") {}

  void show() { static_cast<void>(open()); }
};

}  // namespace tripod
