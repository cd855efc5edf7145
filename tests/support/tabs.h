#pragma once

#include <string>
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

/// Taps the tab that bears the caption, sliding the strip along until the tab is in reach.
inline void tapTab(Game& game, std::string_view caption) {
  constexpr int kSlides = 4;
  game.until("ScrollView_botton/img_bg");
  for (int slide = 0; slide < kSlides; ++slide) {
    for (const Widget* label : game.findAll("ScrollView_botton/lbl_tab")) {
      const std::string tab = "tab_" + std::to_string(label->parent()->tag());
      if (label->text() == caption && game.canTap(tab)) {
        game.tap(tab);
        game.wait(0.5);
        return;
      }
    }
    game.drag({560, 870}, {200, 870});
    game.wait(1);
  }
  throw DriverError(std::string(caption) + " has no tab");
}

}  // namespace tripod
