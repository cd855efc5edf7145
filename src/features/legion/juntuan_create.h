#pragma once

#include <functional>
#include <string>

#include "shell/popup.h"

namespace tripod {

/// Founds a legion under a name that the player types; `onNamed` gets the name.
class JunTuanCreate final : public Popup {
 public:
  explicit JunTuanCreate(Client& client);
  void show(std::function<void(const std::string& name)> onNamed);

 private:
  void onClosed() override;
};

}  // namespace tripod
