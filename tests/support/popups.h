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

/// Waits for the list of gains, and closes it.
inline void closeRewards(Game& game) {
  awaitPopup(game, "get_item");
  game.tap("get_item/btn_close");
}

}  // namespace tripod
