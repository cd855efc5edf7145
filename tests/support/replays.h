#pragma once

#include "data/hero_rows.h"
#include "data/tables.h"
#include "realm/character.h"
#include "support/game.h"

namespace tripod {

/// Skips the replay that is about to play, and waits for its result panel.
inline void skipReplay(Game& game) {
  game.until("btn_skip");
  game.tap("btn_skip");
  game.until("pnl_result/btn_close");
}

/// Leaves the lord one point short of his next level, and logs in again.
inline void nearNextLevel(Game& game, const std::string& window) {
  const Amount needed = game.tables().BasicExp[game.player().level()].hero_exp;
  game.realm().editCharacter([needed](const realm::Character& me) { me.lord().set("exp", needed - 1); });
  game.relogin(window);
}

}  // namespace tripod
