#pragma once

#include <optional>
#include <vector>

#include "shell/popup.h"

namespace tripod {

/// A server's announcement.
class NoticeWnd final : public Popup {
 public:
  explicit NoticeWnd(Client& client) : Popup(client, "brisko/notice_ui.json", {.dim = 215, .opensAtOnce = true}) {}

  /// Does nothing without a list.
  void show(const std::optional<std::vector<std::string>>& texts);
};

}  // namespace tripod
