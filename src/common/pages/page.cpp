#include "common/pages/page.h"

#include <utility>

#include "shell/window.h"

namespace tripod {

void Page::show(Node& place) {
  if (!isBuilt()) {
    build(looks_.layout, place);
    create();
  }
  ui().setEnabled(true);
  if (!std::exchange(shown_, true)) onShow();
  update();
}

// The widgets stay, to be seen sliding away, but take no more touches.
void Page::hide() {
  const bool wasShown = std::exchange(shown_, false);
  endScope();
  if (!isBuilt()) return;
  ui().setEnabled(false);
  if (wasShown) onHide();
}

void Page::drop() {
  shown_ = false;
  host_ = nullptr;
  discard();
}

bool Page::hostIsCurrent() const {
  return host_ != nullptr && windows().getCurrent() == host_;
}

}  // namespace tripod
