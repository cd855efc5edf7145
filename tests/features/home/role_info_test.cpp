/*
 * Opens the role popup on a player with set points, stamps and limits, and checks that the
 * countdown ticks each second and that a full resource reads zero.
 */
#include "model/config.h"
#include "model/player.h"
#include "model/role.h"
#include "support/game.h"
#include "support/home.h"

namespace tripod {
namespace {

TEST(ccRoleInfo, CountsDownToFullAtTheSharedPaceAndReadsZeroOnceFull) {
  Game game;
  game.enterGame();
  Player& player = game.player();
  openQuietHome(game);
  game.wait(1);

  // 330 seconds are the 5.5 minutes that the popup names.
  player.config.action_point_refresh_interval = 330;
  player.config.max_action_point = 100;
  player.role.action_point = 80;
  player.role.ap_stamp = player.now() - 1000;
  // Five above the limit covers a stock that is more than full, where a plain subtraction would
  // give a negative wait.
  player.role.hay = player.config.max_hay + 5;
  player.role.order = player.config.max_order - 1;
  player.role.order_stamp = player.now() - 330;
  game.tap("pnl_role_info");
  game.until("role_info");
  // Full at the stamp and 20 times 330 seconds: 5,600 seconds from now. The order should have come already.
  EXPECT_EQ(game.text("role_info/lbl_ap_time"), "1:33:20后恢复满");
  EXPECT_EQ(game.text("role_info/lbl_junliang_time"), "00:00:00");
  EXPECT_EQ(game.text("role_info/lbl_ap_1"), "每5.5分钟恢复1点");
  // One second later the same countdown must have dropped by one, from 1:33:20 to 1:33:19.
  game.wait(1);
  EXPECT_EQ(game.text("role_info/lbl_ap_time"), "1:33:19后恢复满");
  game.tap("role_info/btn_close_1");
  EXPECT_FALSE(game.isVisible("role_info"));
}

}  // namespace
}  // namespace tripod
