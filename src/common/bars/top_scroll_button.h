#pragma once

#include "shell/view.h"
#include "shell/z_order.h"

namespace tripod {

/// The strip of a `PageHost` without any tabs, which no screen shows at present.
class ccTopScrollButton final : public View {
 public:
  using View::View;

  void show(Node& scene) { build("brisko/top_scroll_button_ui.json", scene).setZ(z_order::kBars); }
};

}  // namespace tripod
