#pragma once

#include "shell/popup.h"

namespace tripod {

/// The rules of the legion war.
class JunTuanTZRule final : public Popup {
 public:
  explicit JunTuanTZRule(Client& client);
  void show();

 private:
  void onClosed() override;
};

}  // namespace tripod
