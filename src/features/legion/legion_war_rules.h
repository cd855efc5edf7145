#pragma once

#include "shell/popup.h"

namespace tripod {

/// The rules of the legion war.
class LegionWarRules final : public Popup {
 public:
  explicit LegionWarRules(Client& client);
  void show();

 private:
  void onClosed() override;
};

}  // namespace tripod
