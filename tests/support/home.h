#pragma once

#include <string>
#include <string_view>

#include "common/popups/level_up_new.h"
#include "data/guide_rows.h"
#include "data/tables.h"
#include "model/player.h"
#include "model/role.h"
#include "support/popups.h"

namespace tripod {

/// Opens the home screen with nothing over it: today's sign-in is done and there is no announcement.
inline void openQuietHome(Game& game) {
  game.player().role.sign_in_stamp = game.player().now();
  game.network().answer("notice.get", Json::record());
  game.open("main");
}

/// The notice that a level brings when it opens the window.
inline const LevelUpNewRow& unlockNoticeOf(Game& game, std::string_view window) {
  const LevelUpNewRow* notice =
      game.tables().BasicLevelUpNew.firstWhere([window](const LevelUpNewRow& row) { return row.windows == window; });
  if (notice == nullptr) throw DriverError("no level opens " + std::string(window));
  return *notice;
}

/// Shows the notice and takes the way that it offers.
inline void goFromUnlockNotice(Game& game, const LevelUpNewRow& notice) {
  game.get<ccLevelUpNew>().show(notice);
  awaitPopup(game, "level_up_new");
  game.tap("level_up_new/btn_go");
}

}  // namespace tripod
