#pragma once

#include "shell/popup.h"

namespace tripod {

/// The dialogs that a phone's platform would show itself. They lie over everything, a message box included.
class PlatformDialog final : public Popup {
 public:
  explicit PlatformDialog(Client& client);

  /// The back key's question. Asking again takes it back.
  void askToQuit();
  void showUserCenter();
};

}  // namespace tripod
