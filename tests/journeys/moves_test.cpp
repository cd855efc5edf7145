/*
 * Plays one veteran's session from feeding a skill to casting a stratagem in a campaign fight.
 * Slots are emptied on the realm before the sign-in, so each screen first fills a slot and then
 * changes it. Most confirming taps are followed by a wait on the player's model or on the next
 * window, so that the next tap meets a settled state. The stratagem slotted midway is the one that
 * the fight looks for at the end.
 */
#include "journeys/journey.h"
#include "model/hero.h"
#include "model/role_mice.h"
#include "model/role_skills.h"
#include "model/role_troops.h"
#include "realm/world.h"
#include "shell/window_names.h"
#include "support/sign_in.h"

namespace tripod {
namespace {

constexpr int kMostTaps = 600;

/// Ticks one more candidate of the feeding grid.
void tickOneMore(Game& game) {
  // Returns after the first unticked cell, so one call adds one candidate; with every cell ticked
  // it does nothing.
  for (Widget* cell : game.findAll("sv_skills/pnl_cell")) {
    if (!cell->find("img_selected").isVisible()) return game.tap(*cell);
  }
}

JOURNEY(AVeteranUpgradesMovesAndSlotsAStratagem, Lord::kVeteran) {
  game.enterGame();
  game.realm().editCharacter([](const realm::Character& me) {
    me.troops().child(1).set("skill2", 0);
    me.miceSlots().set("role_skill_id3", 0);
  });
  game.relogin("main");
  signIn(game);

  tapAll(game, {"sv_buttons_2/btn_3", "img_item_bg", "popup/btn_close"});
  game.wait(0.3);
  tapAll(game, {"btn_enchant", "cb_A"});
  tickOneMore(game);
  // Counted before the confirming tap: feeding uses skills up, so a smaller count marks it as
  // done.
  const std::size_t owned = game.player().skills.data.size();
  tapAll(game, {"btn_ok"});
  game.until("the feeding", [&] { return game.player().skills.data.size() < owned; });
  tapAll(game, {"btn_cancel"});
  game.until("zhaoshi_list");

  tapAll(game, {"bottom/btn_2", "img_zhaoshi3", "cb_selected", "btn_ok"});
  game.until("hero_info");
  EXPECT_GT(game.player().troops.at(1)->data.skill2, 0);
  tapAll(game, {"img_zhaoshi3", "popup/btn_change", "cb_selected[2]", "btn_ok"});
  game.until("hero_info");
  const Amount innate = game.player().troops.at(1)->hero()->data.skill_exp;
  tapAll(game, {"img_zhaoshi1", "popup/btn_enchant", "ImageView_2419", "btn_ok"});
  game.until("the innate move", [&] { return game.player().troops.at(1)->hero()->data.skill_exp > innate; });
  tapAll(game, {"btn_cancel"});
  game.until("hero_info");

  tapAll(game, {"bottom/btn_1", "btn_stratagems", "btn_btn_open", "btn_close_1", "btn_open_10", "btn_close_1"});
  tapAll(game, {"img_item_bg_3", "cb_selected", "btn_ok"});
  game.until("the slot", [&] { return game.player().mice.equip.role_skill_id3 > 0; });
  // Remembered so that the change can be told from the first placing, which also left a value
  // above 0.
  const int placed = game.player().mice.equip.role_skill_id3;
  tapAll(game, {"img_item_bg_3", "popup/btn_change", "cb_selected", "btn_ok"});
  game.until("the change", [&] { return game.player().mice.equip.role_skill_id3 != placed; });
  const std::size_t stratagems = game.player().mice.data.size();
  tapAll(game, {"btn_page1", "btn_enchant", "cb_S", "btn_ok"});
  game.until("the upgrade", [&] { return game.player().mice.data.size() < stratagems; });
  tapAll(game, {"btn_cancel"});
  game.until("mice_list");

  // Dumping all three models to text compares what the session left in the client with what a new
  // login loads.
  const auto state = [&] {
    const Player& me = game.player();
    return Json{{"skills", me.skills.toJson()}, {"mice", me.mice.toJson()}, {"troops", me.troops.toJson()}}.dump();
  };
  const std::string left = state();
  game.relogin();
  EXPECT_EQ(state(), left);

  // The next campaign fight carries the slotted stratagem.
  const std::string slotted = game.player().mice.getMiceById(game.player().mice.equip.role_skill_id3)->info().name;
  tapAll(game, {"bottom/btn_3", "btn_fight"});
  game.until(kBattleWindow);
  game.until("pnl_skill_bottom/skill_3");
  Widget& button = game.find("pnl_skill_bottom/skill_3");
  EXPECT_EQ(button.find("skill_name").text(), slotted);
  // Once cast, the stratagem cools down under its shade.
  bool cast = false;
  // Bounds the fight: 600 rounds of 0.5 s give it at least 300 s of game time before the loop
  // gives up.
  for (int tap = 0; tap < kMostTaps && !game.canTap("pnl_result/btn_close"); ++tap) {
    if (!cast && game.canTap("pnl_skill_bottom/skill_3")) game.tap("pnl_skill_bottom/skill_3");
    game.touch({320, 540});
    game.wait(0.5);
    // Latched, because the shade is gone again once the cooldown ends.
    cast = cast || button.find("pnl_coldown").isVisible();
  }
  EXPECT_TRUE(cast);
  tapAll(game, {"pnl_result/btn_close"});
  game.until("adventure");
}

}  // namespace
}  // namespace tripod
