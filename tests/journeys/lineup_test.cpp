/*
 * Adds a second hero to a newcomer's lineup, drags him to the first place and checks that the new
 * order and power survive a new login. The recruit is given in the realm before that login, so the
 * client finds him in its list.
 */
#include "support/lineup.h"
#include "base/numbers.h"

#include "journeys/journey.h"
#include "realm/world.h"

namespace tripod {
namespace {

JOURNEY(AHeroJoinsTheLineupAndTheFormationChanges, Lord::kNewcomer) {
  constexpr int kRecruit = 20;
  game.enterGame();
  game.realm().editCharacter([](const realm::Character& me) {
    me.add(ObjectType::kHero, kRecruit);
    // The guide is marked as finished, so that it does not take over the screen.
    me.role().set("help_nav_step", Role::kGuideFinished);
  });
  game.relogin("hero_info");
  const double alone = game.player().troops.getPower();

  game.tap("pnl_head_2");
  game.tap("cb_selected");
  game.tap("btn_ok");
  game.until("hero_info");
  game.tap("pnl_head_2");
  const std::string recruit = game.tables().BasicHeros[kRecruit].name;
  EXPECT_EQ(game.text("lbl_name"), recruit);
  const std::string recruitPower = game.text("lbl_power");
  const double together = game.player().troops.getPower();
  // The label holds text and is turned into a number. Together the heroes may be worth more than
  // their sum, but not less.
  EXPECT_GE(together, alone + toNumber(recruitPower));

  game.tap("btn_troops");
  game.tap("pnl_2");
  dragHead(game, "pnl_head_2", "pnl_head_1");
  game.tap("btn_ok");
  game.until("hero_info");
  // The window opens on the first place, where the dragged recruit now stands.
  EXPECT_EQ(game.text("lbl_name"), recruit);

  game.relogin("hero_info");
  EXPECT_EQ(game.text("lbl_name"), recruit);
  EXPECT_EQ(game.text("lbl_power"), recruitPower);
  EXPECT_EQ(game.player().troops.getPower(), together);
  game.tap("btn_troops");
  EXPECT_TRUE(game.isVisible("pnl_2/img_bg"));
}

}  // namespace
}  // namespace tripod
