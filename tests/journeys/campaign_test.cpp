/*
 * Leads a new lord through the first chapter, sweeps a stage and buys stamina once none is left.
 * Each fight ends in returnToTheMap, which taps away whatever follows, so the next step can start
 * from the map. Edits in the realm are followed by a restart and a login, so that the client loads
 * them.
 */
#include "data/map_rows.h"
#include "data/tables.h"
#include "journeys/journey.h"
#include "model/role_maps.h"
#include "realm/character.h"
#include "realm/newcomer.h"
#include "realm/world.h"
#include "shell/params/battle_params.h"

namespace tripod {
namespace {

constexpr auto kCampaignButton = "bottom/btn_3";
// At half a second a step this gives the map about 300 seconds to come back.
constexpr int kMostSteps = 600;

/// A new lord on the campaign map, who needs neither the guide nor hints.
void enterAsNewLord(Game& game) {
  game.login();
  game.realm().editCharacter(realm::skipLessons);
  game.restart();
  game.login();
  game.tap(kCampaignButton);
}

/// Taps through dialogues, results, level-ups and whatever they open, until the map is in front again.
void returnToTheMap(Game& game) {
  for (int step = 0; step < kMostSteps; ++step) {
    game.wait(0.5);
    // The window's name alone is not enough, as a popup may still cover the map.
    if (game.window() == "adventure" && !game.isVisible("popup")) return;
    // One tap per step, then a fresh look. The campaign button is the last resort, for when a
    // level-up has led to another screen.
    for (const char* way :
         {"dialogue", "level_up_new/btn_go", "popup/btn_close", "pnl_result/btn_close", kCampaignButton}) {
      if (!game.canTap(way)) continue;
      game.tap(way);
      break;
    }
  }
  FAIL() << "stuck on " << game.window();
}

// Throws when no row bears the stage's name, so the list must be scrolled to it beforehand.
Widget& rowOf(Game& game, const MapRow& stage) {
  for (Widget* row : game.findAll("pnl_item")) {
    if (row->find("lbl_name").text() == stage.name) return *row;
  }
  throw DriverError(stage.name + " is not in sight");
}

void fight(Game& game, const MapRow& stage) {
  game.tap(stage.isTreasure() ? game.find("btn_ts") : rowOf(game, stage).find("btn_fight"));
  game.until(kBattleWindow);
  returnToTheMap(game);
}

JOURNEY(ANewLordClearsTheFirstChapterSweepsAndBuysStamina, Lord::kNewcomer) {
  enterAsNewLord(game);
  for (const MapRow* stage : game.tables().BasicMapInfo.getListByGroupID(1)) {
    fight(game, *stage);
    // Stops the journey at the first stage not cleared, since the later ones build on it.
    ASSERT_EQ(game.player().role.map, stage->id);
  }
  EXPECT_EQ(game.player().level(), 5);

  game.drag({100, 845}, {500, 845});
  game.wait(2);
  game.tap("pnl_chapter");
  game.drag({320, 780}, {320, 200});
  game.wait(3);
  game.drag({320, 780}, {320, 200});
  game.wait(3);
  game.tap(rowOf(game, game.tables().BasicMaps[1]));
  const int stamina = game.player().role.action_point;
  game.tap("btn_fight_10");
  EXPECT_EQ(game.text("saodang/lbl_times"), "第1次");
  returnToTheMap(game);
  // The fight during the chapter counts as one, so the sweep adds five.
  EXPECT_EQ(game.player().maps.challengesUsed(game.tables().BasicMaps[1]), 6);
  EXPECT_LT(game.player().role.action_point, stamina);

  // A copy, as the restart and login load the player again.
  const Role earned = game.player().role;
  game.realm().editCharacter([](const realm::Character& me) {
    // The stamp is set to now along with the zero, so that no past time counts towards new
    // stamina.
    me.role().set({{"action_point", 0}, {"ap_stamp", me.world().now()}});
  });
  game.restart();
  game.login();
  EXPECT_EQ(game.player().role.gold, earned.gold);
  EXPECT_EQ(game.player().role.stone, earned.stone);
  game.tap(kCampaignButton);
  game.tap("btn_fight");
  game.tap("recover_ap/btn_recover");
  EXPECT_EQ(game.player().role.action_point, 20);
}

}  // namespace
}  // namespace tripod
