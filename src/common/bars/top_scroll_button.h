#pragma once

#include "shell/view.h"
#include "shell/z_order.h"

namespace tripod {

/// An empty strip below the player bar, which no screen shows at present.
class TopScrollButton final : public View {
 public:
  using View::View;

  void show(Node& scene) { build("brisko/top_scroll_button_ui.json", scene).setZ(z_order::kBars); }
};

}  // namespace tripod
