#pragma once

#include "support/popups.h"

namespace tripod {

/// Gets past the popups of the day's first visit to the home screen.
inline void signIn(Game& game) {
  game.until("qiandao");
  game.wait(1);
  if (game.isVisible("notice_wnd")) game.tap("notice_wnd/btn_close");
  game.tap("btn_qiandao");
  closeRewards(game);
}

}  // namespace tripod
