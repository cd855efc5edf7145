#pragma once

#include <memory>

#include "shell/popup.h"

namespace tripod {

class cMice;

/// One slotted stratagem, with the ways to replace and to upgrade it.
class ccMiceInfo final : public Popup {
 public:
  explicit ccMiceInfo(Client& client) : Popup(client, "brisko/mice_info_ui.json") {}

  /// `slot` is the lord's slot that holds it, 1 to 3.
  void show(const std::shared_ptr<cMice>& stratagem, int slot);

 private:
  void onClosed() override { announce("mice_info_close"); }
};

}  // namespace tripod
