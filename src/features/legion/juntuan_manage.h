#pragma once

#include "shell/popup.h"

namespace tripod {

/// The officers' popup: the notice, and dismissing or quitting the legion.
class JunTuanManage final : public Popup {
 public:
  explicit JunTuanManage(Client& client);
  void show();

 private:
  void onClosed() override;
  void save() const;
  void leave();
};

}  // namespace tripod
