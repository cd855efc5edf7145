#pragma once

#include "support/game.h"

namespace tripod {

/// Waits until the popup is there and has finished opening.
inline void awaitPopup(Game& game, std::string_view name) {
  game.until(name);
  game.wait(0.3);
}

/// Waits for the message box, closes it and returns what it said.
inline std::string awaitMessage(Game& game) {
  awaitPopup(game, "messagebox");
  return game.closeMessage();
}

/// Whether gains are shown: side by side, or in the list that takes more than four.
inline bool showsGains(const Game& game) {
  return game.isVisible("get_item") || game.isVisible("items_list");
}

/// Waits for the gains, and closes them.
inline void closeRewards(Game& game) {
  game.until("the gains", [&game] { return showsGains(game); });
  game.wait(0.3);
  game.tap(game.isVisible("get_item") ? "get_item/btn_close" : "items_list/btn_close");
}

}  // namespace tripod
