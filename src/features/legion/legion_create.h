#pragma once

#include <functional>
#include <string>

#include "shell/popup.h"

namespace tripod {

/// Founds a legion under a name that the player types; `onNamed` gets the name.
class LegionCreate final : public Popup {
 public:
  explicit LegionCreate(Client& client);
  void show(std::function<void(const std::string& name)> onNamed);

 private:
  void onClosed() override;
};

}  // namespace tripod
