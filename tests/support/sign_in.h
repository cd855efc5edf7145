#pragma once

#include "support/game.h"

namespace tripod {

/// The announcement lies over or under the sign-in, depending on how quickly it has arrived.
inline void closeNoticeIfOnTop(Game& game) {
  if (game.canTap("notice_wnd/btn_close_1")) game.tap("notice_wnd/btn_close_1");
}

/// Gets past the popups of the day's first visit to the home screen.
inline void signIn(Game& game) {
  game.until("qiandao");
  game.wait(1);
  closeNoticeIfOnTop(game);
  game.tap("btn_qiandao");
  game.until("get_item");
  game.tap("get_item/btn_close");
  closeNoticeIfOnTop(game);
}

}  // namespace tripod
