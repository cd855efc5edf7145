/*
 * Follows the power shown for a troop while it gets a weapon, an enchantment, a repaired and
 * strengthened glaive and new soldiers. The readings after the equipment steps must rise each
 * time, the soldiers are measured apart, and everything must survive another login. Each reading
 * leaves the line-up in front, which is where the next taps start.
 */
#include "base/numbers.h"
#include "journeys/journey.h"
#include "model/role_soldier.h"
#include "model/role_troops.h"
#include "support/armoury.h"
#include "support/sign_in.h"

namespace tripod {
namespace {

// Goes to the line-up by itself, so it can be called from any screen that shows the bottom bar.
double shownPower(Game& game) {
  tapAll(game, {"bottom/btn_2"});
  game.until("hero_info");
  return toNumber(game.text("lbl_power"));
}

JOURNEY(ATroopGetsEquipmentAndSoldiers, Lord::kVeteran) {
  // The ids keep the order of the pieces: ids[1] is the bronze sword, which is sold on the way and
  // must be gone at the end.
  const auto ids = enterWithPieces(game, {kDamagedGlaive, kBronzeSword});
  game.open("main");
  signIn(game);
  std::vector<double> power{shownPower(game)};

  tapAll(game, {"img_weapon", "cb_selected", "btn_ok"});
  game.until("hero_info");
  power.push_back(shownPower(game));

  tapAll(game, {"img_weapon", "btn_enchant", "cb_2", "btn_ok"});
  game.until("level 11", [&] { return game.text("pnl_backdrop/lbl_level") == "11/60"; });
  tapAll(game, {"btn_close"});
  power.push_back(shownPower(game));

  tapAll(game, {"bottom/btn_1", "sv_buttons_2/btn_2", "btn_repair", "popup/btn_repair"});
  game.until("the repair", [&] { return game.text("sv_items/lbl_name") == "青龙偃月刀"; });
  tapAll(game, {"btn_enchant_1key", "messagebox/btn_ok", "messagebox/btn_close_1"});
  tapAll(game, {"btn_sell", "cb_selected", "btn_ok", "messagebox/btn_close_1", "btn_close"});
  power.push_back(shownPower(game));

  tapAll(game, {"img_army", "btn_min", "btn_save"});
  game.until("one soldier", [&] { return game.text("img_army/lbl_level") == "1"; });
  // Kept out of the list of readings, because a troop cut down to one soldier is meant to be
  // weaker.
  const double nearlyAlone = shownPower(game);
  tapAll(game, {"bottom/btn_1", "sv_buttons_2/btn_5", "btn_hire"});
  game.until("the recruits", [&] { return game.text("sv_items/lbl_amount") == "3100"; });
  tapAll(game, {"bottom/btn_2", "img_army", "btn_change", "cb_selected[4]", "btn_ok", "btn_save"});
  game.until("hero_info");
  const double finalPower = shownPower(game);
  EXPECT_GT(finalPower, nearlyAlone);
  // Looks for a neighbour that did not grow: 100, 120, 120 is caught at the second pair, while
  // 100, 120, 150 reaches end().
  EXPECT_EQ(std::ranges::adjacent_find(power, std::greater_equal{}), power.end()) << testing::PrintToString(power);

  const auto state = [&] {
    const Player& me = game.player();
    return Json{{"equip", me.equip.toJson()},     {"soldier", me.soldier.toJson()},
                {"troops", me.troops.toJson()},   {"gold", me.role.gold},
                {"honour", me.role.honour},       {"stamp", me.role.soldier_stamp},
                {"hired", me.role.soldier_times}, {"enhanced", me.role.equip_enchant_times}}
        .dump();
  };
  const std::string left = state();
  game.relogin("hero_info");
  EXPECT_EQ(state(), left);
  EXPECT_EQ(shownPower(game), finalPower);
  const auto troop = game.player().troops.at(1);
  EXPECT_EQ(troop->equip(1)->info().id, kDragonGlaive);
  EXPECT_EQ(troop->equip(1)->level(), game.player().level());
  EXPECT_EQ(troop->data.soldier_number, 300);
  EXPECT_EQ(game.player().equip.find(ids[1]), nullptr);
}

}  // namespace
}  // namespace tripod
