#pragma once

#include "shell/popup.h"

namespace tripod {

/// The busy overlay. For the time of a request, ask the sender for it (`Overlay`): then it cannot be left behind.
class Loading final : public Popup {
 public:
  explicit Loading(Client& client);

  /// Dims the screen and shows a hint, unless `transparent`. Does nothing while it is displayed.
  void show(bool transparent = false);
};

}  // namespace tripod
