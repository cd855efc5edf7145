#pragma once

#include "shell/popup.h"

namespace tripod {

/// The officers' popup: the notice, and dismissing or quitting the legion.
class LegionManage final : public Popup {
 public:
  explicit LegionManage(Client& client);
  void show();

 private:
  void onClosed() override { announce("juntuan_create_close"); }
  void save() const;
  void leave();
};

}  // namespace tripod
