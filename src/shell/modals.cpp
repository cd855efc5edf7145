/*
 * Hangs nodes directly on the stage root at the modal level and hands the quit question to the
 * platform.
 */
#include "shell/modals.h"

#include "engine/stage.h"
#include "native/native.h"
#include "shell/window_factory.h"
#include "shell/z_order.h"

namespace tripod {

// Without a current window, or for a null or already attached node, nothing happens.
void Modals::showModal(const std::shared_ptr<Node>& node) {
  if (windows().getCurrent() && node && !node->parent()) stage().root().addChild(node, z_order::kModal);
}

bool Modals::checkModal(const Node* node) const {
  return windows().getCurrent() && node && node->parent() == &stage().root();
}

void QuitDialog::backToHome() {
  native().showExitConfirmWindow();
}

}  // namespace tripod
