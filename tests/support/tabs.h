#pragma once

#include <string_view>

#include "engine/widgets/widget.h"
#include "support/game.h"

namespace tripod {

/// The tab of the open tabbed window that bears the caption, counted from 1 as the tabs' tags are, whether the strip
/// shows it now or not; 0 when there is none. The tabs move as the windows gain pages.
inline int tabNamed(Game& game, std::string_view caption) {
  const auto search = [caption](const auto& self, const Node& node) -> int {
    if (const auto* label = dynamic_cast<const Widget*>(&node);
        label != nullptr && label->name() == "lbl_tab" && label->text() == caption && label->parent() != nullptr) {
      return label->parent()->tag();
    }
    for (const auto& child : node.children()) {
      if (const int tag = self(self, *child); tag > 0) return tag;
    }
    return 0;
  };
  return search(search, game.find("ScrollView_botton"));
}

}  // namespace tripod
