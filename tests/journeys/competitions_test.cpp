/*
 * Takes a veteran through three separate journeys: a deputy who completes a bond, followed by the
 * bowl and the tower; a free ring and one won from its holder; and the ladder war with its gift on
 * the next day. Heroes, ring holders and ladder places that the checks depend on are first
 * arranged in the realm. The client then has to load them, by a restart, by opening the screen
 * again or by a refresh, before its labels and model are read.
 */
#include <algorithm>
#include <set>

#include "data/hero_rows.h"
#include "data/tables.h"
#include "journeys/journey.h"
#include "model/calendar.h"
#include "model/hero.h"
#include "model/role.h"
#include "model/role_camp.h"
#include "model/role_heros.h"
#include "model/role_ladder_war.h"
#include "model/role_leitai.h"
#include "model/role_troops.h"
#include "model/troop.h"
#include "realm/character.h"
#include "realm/world.h"
#include "support/popups.h"
#include "support/replays.h"

namespace tripod {
namespace {

// Counts over all troops, so a rise of exactly one shows that the deputy lit a single bond and put
// out none.
int litBonds(const Game& game) {
  int lit = 0;
  for (const auto& troop : game.player().troops.data)
    lit += static_cast<int>(std::ranges::count(troop->getRelation(), true));
  return lit;
}

/// The type of a hero whom a bond of a troop's leader still lacks, alone of its heroes, and whom the player has not.
int bondedType(const Game& game) {
  std::set<int> serving;
  // Bonds name their heroes by relation_id and not by the row's id, so this set and the lookup
  // below go by it too.
  for (const auto& hero : game.player().troops.getHeros()) serving.insert(hero->info().relation_id);
  for (const auto& troop : game.player().troops.data) {
    if (!troop->hero()) continue;
    for (const Relation& bond : troop->hero()->info().relations) {
      if (!bond.exists() || bond.kind() != RelationKind::kHeroes) continue;
      std::vector<int> missing;
      for (const int target : bond.targets()) {
        if (!serving.contains(target)) missing.push_back(target);
      }
      // One deputy can supply one hero only. With targets 4, 7 and 9 and with 4 and 9 serving, 7
      // alone is missing and the bond will do; with 4 serving alone it is passed over.
      if (missing.size() != 1) continue;
      const HeroRow* hero = game.tables().BasicHeros.firstWhere(
          [&](const HeroRow& row) { return row.relation_id == missing.front() && row.index > 0; });
      if (hero && game.player().heros.getHerosByHeroId(hero->id).empty()) return hero->id;
    }
  }
  // Zero means that no bond fits, and the journey stops at its ASSERT_GT.
  return 0;
}

// Ticks the first box, whoever it belongs to, so the caller must see to it that the wanted hero
// stands on top.
void chooseInPicker(Game& game) {
  game.until("hero_select");
  game.tap("cb_selected");
  game.tap("btn_ok");
  game.until("camp_fujiang");
}

JOURNEY(AVeteranAppointsADeputyAndRaisesTheBowlAndTheTower, Lord::kVeteran) {
  game.login();
  const int type = bondedType(game);
  ASSERT_GT(type, 0);
  // A strong one, whom the picker lists first.
  game.realm().editCharacter([type](const realm::Character& me) { me.add(ObjectType::kHero, type).set("level", 80); });
  game.restart();
  game.login();
  // Counted when the hero is owned but not yet appointed, so that owning him cannot explain the
  // rise.
  const int litBefore = litBonds(game);

  game.tap("btn_camp");
  game.until("camp");
  game.tap("sv_buttons_2/btn_2");
  game.tap("item_2");
  EXPECT_EQ(game.text("float_text"), "军机处2级开启");
  game.tap("item_1");
  chooseInPicker(game);
  EXPECT_EQ(game.text("item_1/lbl_name"), game.tables().BasicHeros[type].name);
  EXPECT_EQ(litBonds(game), litBefore + 1);
  // Choosing the same deputy again must send nothing: two visits to the picker, one command.
  game.tap("item_1");
  chooseInPicker(game);
  EXPECT_EQ(game.network().count("camp.change_fujiang"), 1);
  game.tap("btn_exit");
  game.until("camp");

  // Time for the bowl to gather the silver that btn_get is expected to pay out.
  game.wait(150);
  game.tap("sv_buttons_2/btn_3");
  const Amount silver = game.player().role.gold;
  game.tap("btn_get");
  game.wait(0.5);
  EXPECT_GT(game.player().role.gold, silver);
  game.tap("btn_upgrade");
  game.wait(0.5);
  EXPECT_EQ(game.text("camp_jubaopen/lbl_level"), "1");
  // Set in the client's model alone, to reach the limit without tapping through every upgrade: vip
  // 4 gives level 20. The next upgrade must then lead to go_charge.
  game.player().camp.info.jbp_level = game.player().role.vip * 5;
  game.tap("btn_upgrade");
  awaitPopup(game, "go_charge");
  game.tap("go_charge/btn_close");
  game.wait(0.5);
  game.tap("camp_jubaopen/btn_close_1");
  game.wait(0.5);

  game.tap("sv_buttons_2/btn_4");
  game.tap("btn_upgrade");
  game.wait(0.5);
  EXPECT_EQ(game.text("camp_tai/lbl_level"), "1");
  game.tap("camp_tai/btn_close_1");
  game.wait(0.5);
  game.tap("sv_buttons_2/btn_1");
  awaitPopup(game, "camp_ladder");
  EXPECT_TRUE(game.isVisible("pnl_item"));
}

void openRings(Game& game) {
  game.tap("bottom/btn_5");
  game.tap("contend/pnl_1");
  game.until("leitai");
  // The tier shown last is shown again.
  if (game.find("btn_page4").isEnabled()) game.tap("btn_page4");
}

JOURNEY(AVeteranTakesAFreeRingAndBeatsAHolder, Lord::kVeteran) {
  game.login();
  openRings(game);
  // The top tier's first ring is free, and the weakest of the crowd holds the second.
  constexpr int kFirstTopRing = 19;
  game.realm().editWorld([](realm::World& world) {
    std::vector<realm::Character> crowd = world.crowd();
    const realm::Character weakest = *std::ranges::min_element(crowd, {}, &realm::Character::level);
    // Nobody else comes by for the next hour.
    world.shared("challenge").set("looked", world.now() + 3600);
    const realm::Record rings = world.shared("challenge").child("rings");
    // A ring whose playerguid is 0 is the one the screen calls 无人占领.
    rings.child(kFirstTopRing).set({{"playerguid", 0}, {"time", 0}, {"win", 0}});
    rings.child(kFirstTopRing + 1)
        .set({{"playerguid", weakest.guid()},
              {"char_name", weakest.name()},
              {"hero_level", weakest.level()},
              {"win", 0},
              {"time", world.now() - 3600},
              {"attacked", world.now()}});
  });
  // The rings on screen date from before the edit; leaving and coming back makes the client ask
  // for them again.
  game.tap("bottom/btn_1");
  openRings(game);
  EXPECT_EQ(game.text("pnl_item1/lbl_name"), "无人占领");
  // No replay to skip here: a free ring changes hands at once and the window stays the same.
  game.tap("btn_fight");
  game.wait(0.5);
  EXPECT_EQ(game.window(), "leitai");
  EXPECT_EQ(game.text("pnl_item1/lbl_name"), game.player().role.char_name);

  const std::string prize = game.text("pnl_item1[2]/lbl_gold_1");
  game.tap("btn_fight[2]");
  skipReplay(game);
  game.tap("pnl_result/btn_close");
  game.until("leitai");
  // The button of the tier in front is disabled, so this shows that the fight led back to the top
  // tier.
  EXPECT_FALSE(game.find("btn_page4").isEnabled());
  EXPECT_EQ(game.text("pnl_item1[2]/lbl_name"), game.player().role.char_name);
  EXPECT_NE(game.text("pnl_item1[2]/lbl_gold_1"), prize);
  // The amount has to move while the screen is merely watched, hence two readings two seconds
  // apart.
  const std::string left = game.text("pnl_item1/lbl_amount_Copy0");
  game.wait(2);
  EXPECT_NE(game.text("pnl_item1/lbl_amount_Copy0"), left);
}

JOURNEY(AVeteranClimbsTheLadderAndClaimsTheFloorNextDay, Lord::kVeteran) {
  game.login();
  game.tap("bottom/btn_5");
  game.tap("contend/pnl_4");
  game.until("ladderWar");
  EXPECT_EQ(game.text("pnl_detail/lbl_level"), "1");
  EXPECT_FALSE(game.find("pnl_gift/btn_get").isEnabled());
  game.tap("pnl_item_1/btn_fight");
  game.wait(0.5);
  EXPECT_EQ(game.text("pnl_detail/lbl_level"), "2");
  // A second climb straight after the first is refused with a message, whose wording is left open.
  game.tap("pnl_item_1/btn_fight");
  EXPECT_EQ(awaitMessage(game).empty(), false);

  // Next to a rival, who holds a place on the floor above.
  game.realm().editWorld([](realm::World& world) {
    const realm::Character rival = world.character(1);
    // A floor spans a thousand places. A rival at 3005 gives 3005 - 1000 + 9 = 2014, which is on
    // the floor beneath his.
    const int below = static_cast<int>(rival.state("ladder_war")["place"]) - 1000 + 9;
    const realm::Record places = world.shared("ladder_war").child("places");
    for (const realm::Character& player : world.players()) {
      // The old place goes before the new one is written; the other way round, a lord already
      // standing there would be wiped out. The list of places and the lord's own state must name
      // the same number.
      places.child(player.state("ladder_war")["place"]).erase();
      places.child(below).set("guid", player.guid());
      player.state("ladder_war").set("place", below);
    }
  });
  // The last climb was refused as too early, so time has to pass before the next one.
  game.wait(130);
  game.tap("pnl_detail/btn_refresh");
  game.wait(0.5);
  EXPECT_GT(game.find("pnl_item_1/pnl_head/img_picture").image().size(), 0U);
  const int below = game.player().ladder_war.info.ladder_war_now;
  game.tap("pnl_item_1/btn_fight");
  skipReplay(game);
  game.tap("pnl_result/btn_close");
  game.until("ladderWar");
  const int floor = game.player().ladder_war.info.ladder_war_now;
  EXPECT_EQ(floor, below + 1);

  // The gift goes by role.ladder_war, which takes over the floor reached when the day changes,
  // while ladder_war_now follows each climb.
  game.skipTime(kSecondsPerDay);
  game.tap("pnl_detail/btn_refresh");
  game.wait(0.5);
  EXPECT_EQ(game.player().role.ladder_war, floor);
  game.tap("pnl_gift/btn_get");
  game.wait(1);
  EXPECT_TRUE(game.isVisible("pnl_gift/img_get"));
}

}  // namespace
}  // namespace tripod
