/*
 * Checks the popup that refills action points, hay or orders: its countdown, its daily limit by
 * VIP level, and the purchase of 20 units.
 */
#include "common/popups/recover_ap.h"

#include "support/game.h"

namespace tripod {
namespace {

TEST(ccRecoverAp, CountsDownToAFullStoreAndNamesTheNextVipLevel) {
  Game game(Lord::kNewcomer);
  game.enterGame();
  Role& role = game.player().role;
  role.action_point = 50;
  // With 100 seconds already gone, 0:48:20 or 2900 seconds remain out of 3000. Waiting 2.5 seconds
  // takes off two whole ones, which gives 0:48:18.
  role.ap_stamp = game.player().now() - 100;
  game.get<ccRecoverAp>().show(ccRecoverAp::Kind::kActionPoint);
  EXPECT_EQ(game.text("Label_23953"), "主公体力不足，花费　　　　　恢复20点体力");
  EXPECT_EQ(game.text("recover_ap/lbl_amount"), "体力将在0:48:20后恢复满");
  EXPECT_EQ(game.text("lbl_desc"), "*成为VIP1，每天可回复2次体力");
  game.wait(2.5);
  EXPECT_EQ(game.text("recover_ap/lbl_amount"), "体力将在0:48:18后恢复满");
  game.tap("btn_close");

  // VIP 13 is the last row of BasicVip, so there is no next level to name; its 40 purchases give
  // "0/40".
  role.vip = 13;
  game.get<ccRecoverAp>().show(ccRecoverAp::Kind::kHay);
  EXPECT_EQ(game.text("lbl_time"), "0/40");
  EXPECT_EQ(game.text("recover_ap/lbl_amount"), "");
  EXPECT_FALSE(game.isVisible("lbl_desc"));
}

TEST(ccRecoverAp, BuysItsKind) {
  using Kind = ccRecoverAp::Kind;
  Game game(Lord::kVeteran);
  game.enterGame();
  // Each kind is paired with a pointer to the role field it must refill, so one loop body serves
  // all three.
  for (const auto& [kind, stock] :
       {std::pair{Kind::kActionPoint, &Role::action_point}, {Kind::kHay, &Role::hay}, {Kind::kOrder, &Role::order}}) {
    const int before = game.player().role.*stock;
    game.get<ccRecoverAp>().show(kind);
    game.wait(0.5);
    EXPECT_THAT(game.text("lbl_time"), testing::StartsWith("0/"));
    game.tap("btn_recover");
    EXPECT_EQ(game.player().role.*stock, before + 20);
  }
}

}  // namespace
}  // namespace tripod
