/*
 * Checks the level-up popup, the popup for newly unlocked features that can follow it, and the
 * crediting of the reward. Showing a level only displays its reward; the credit comes from a
 * server reply that carries up_level. The last test sends such replies through the map, arena and
 * camp proxies and compares the player's holdings before and after.
 */
#include "common/popups/level_up.h"

#include "common/popups/level_up_new.h"
#include "data/guide_rows.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/role_items.h"
#include "proxy/arena_proxy.h"
#include "proxy/camp_proxy.h"
#include "proxy/map_proxy.h"
#include "support/game.h"
#include "support/popups.h"

namespace tripod {
namespace {

TEST(ccLevelUp, ALevelThatComesWhileOneIsShownIsNotShownAndNeitherCreditsAnything) {
  Game game(Lord::kNewcomer);
  game.enterGame();
  const Amount stone = game.player().role.stone;
  game.get<ccLevelUp>().show(11);
  // This call is dropped, not queued: the text still says level 11, and closing the popup brings
  // up no second one.
  game.get<ccLevelUp>().show(12);
  game.wait(0.5);
  EXPECT_EQ(game.text("level_up/lbl_level"), "Lv.11");
  EXPECT_EQ(game.text("pnl_troops/lbl_amount"), "4");
  EXPECT_EQ(game.text("pnl_item_2/lbl_name"), "元宝");

  game.tap("btn_share");
  game.wait(1);
  EXPECT_FALSE(game.isVisible("level_up")) << "level 12 came while level 11 was shown";
  EXPECT_FALSE(game.isVisible("level_up_new")) << "level 11 opens no feature";
  EXPECT_EQ(game.player().role.stone, stone);
}

TEST(ccLevelUp, TheBannerStandsInsideTheFramesTopClearOfTheLevel) {
  // The banner's title picture.
  constexpr Size kBanner{520, 130};
  Game game(Lord::kNewcomer);
  game.enterGame();
  game.get<ccLevelUp>().show(2);
  game.wait(1);
  Rect frame;
  Rect level;
  std::optional<Vec2> banner;
  const Json tree = game.tree();
  for (const Json& widget : tree["widgets"].items()) {
    const Json& r = widget["rect"];
    const Rect rect(r.at(0).toNumber(), r.at(1).toNumber(), r.at(2).toNumber(), r.at(3).toNumber());
    const std::string path = widget["path"].toText();
    if (path == "popup/level_up/pnl_frame") frame = rect;
    if (path == "popup/level_up/pnl_frame/lbl_level") level = rect;
    // The animation's origin is where the picture's centre goes. At (320, 740) a 520 by 130
    // picture covers x from 60 to 580 and y from 675 to 805.
    if (path == "popup/level_up/ani_level_up") banner = rect.origin();
  }
  ASSERT_TRUE(banner);
  EXPECT_EQ(*banner, Vec2(320, 740));
  const Rect bannerBox(*banner - kBanner.center(), kBanner);
  // An intersection equal to the banner's own box means that no part of it lies outside the frame.
  EXPECT_TRUE(frame.intersection(bannerBox) == bannerBox) << "the banner stays off the frame's edges";
  EXPECT_TRUE(level.intersection(bannerBox).empty());
  // Had the label not been found in the tree, its rectangle would have stayed empty and the check
  // above would have passed for nothing.
  EXPECT_FALSE(level.empty());
}

TEST(ccLevelUp, EachUnlockedFeatureOpensFromItsGoButton) {
  Game game;
  game.enterGame();
  for (const LevelUpNewRow& feature : game.tables().BasicLevelUpNew) {
    SCOPED_TRACE(feature.name);
    // Going home first makes sure that the window found at the end was opened by this feature's
    // button and not left over from the one before.
    game.open(kHomeWindow);
    game.wait(1);
    game.get<ccLevelUpNew>().show(feature);
    awaitPopup(game, "level_up_new");
    game.tap("level_up_new/btn_go");
    game.until(feature.windows);
    EXPECT_EQ(game.window(), feature.windows);
  }
}

TEST(ccLevelUp, AReplyCreditsTheRewardOnceWhereverThePlayerIs) {
  Game game;
  game.enterGame();
  const Reward& reward = game.tables().BasicExp[11].up_reward;
  const RewardObject& item = reward.objects.at(0);
  const auto expectCredit = [&](const char* window, const char* command, const Json& retval, const auto& send) {
    SCOPED_TRACE(command);
    // The role is copied by value, because the reply changes the player's own role and the
    // comparison needs the old amounts.
    const Role before = game.player().role;
    const Amount held = game.player().items.getItemAmountById(item.id);
    game.network().answer(command, retval);
    send();
    // The player moves to another window right after sending, so the credit may not depend on
    // staying where the request was made.
    game.open(window);
    game.wait(0.5);
    EXPECT_EQ(game.player().role.gold, before.gold + reward.gold);
    EXPECT_EQ(game.player().role.stone, before.stone + reward.stone);
    EXPECT_EQ(game.player().role.honour, before.honour + reward.honour);
    EXPECT_EQ(game.player().items.getItemAmountById(item.id), held + item.amount);
    EXPECT_EQ(game.text("top_role_info/lbl_stone"), std::to_string(game.player().role.stone));
  };
  const Json risen{{"up_level", "11"}};
  // The level stands both at the top and inside result.retval, yet the reward must be credited
  // once, not once for each place.
  const Json fought{{"up_level", "11"}, {"result", Json{{"retval", risen}}}};
  const auto sweep = [&] { game.get<MapProxy>().sweeping(1, 1); };

  expectCredit(kSetupWindow, "map.sweeping", risen, sweep);
  expectCredit(kSetupWindow, "map.save", risen, [&] { game.get<MapProxy>().save({.map_id = 1}); });
  expectCredit(kSetupWindow, "arena.fight", fought,
               [&] { game.get<ArenaProxy>().fight(1, [](const ArenaFought&) {}); });
  expectCredit(kSetupWindow, "camp.gw", fought, [&] { game.get<CampProxy>().gw(); });
  // The sweep is repeated with the campaign window as the destination, where the level popup must
  // also appear.
  expectCredit(kCampaignWindow, "map.sweeping", risen, sweep);
  EXPECT_TRUE(game.isVisible("level_up"));
}

}  // namespace
}  // namespace tripod
