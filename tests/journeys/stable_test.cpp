#include "journeys/journey.h"
#include "model/horse.h"
#include "model/role_horse.h"
#include "model/role_troops.h"
#include "realm/world.h"
#include "support/popups.h"
#include "support/sign_in.h"

namespace tripod {
namespace {

/// Taps `control` and waits until the player's mounts have changed.
void tapAndAwait(Game& game, const char* control, const std::function<bool()>& changed) {
  tapAll(game, {control});
  game.until(control, changed);
}

std::string mounts(const Game& game) {
  return game.player().horse.toJson().dump();
}

/// The mount that the stable lists first, which the lineup's first troop rides.
std::shared_ptr<cHorse> firstMount(const Game& game) {
  return game.player().horse.getHorseById(game.player().troops.at(1)->data.horse);
}

/// Opens the competitors' lineups in turn until one of them has a mount, and looks at all its parts.
void lookAtACompetitor(Game& game) {
  for (int competitor = 1; competitor <= 5; ++competitor) {
    const std::string head = competitor == 1 ? "pnl_head" : "pnl_head[" + std::to_string(competitor) + "]";
    if (!game.canTap(head)) break;
    game.tap(head);
    awaitPopup(game, "friend_hero_info");
    for (int page = 1; game.isVisible("friend_hero_info/pnl_head_" + std::to_string(page)); ++page) {
      game.tap("friend_hero_info/pnl_head_" + std::to_string(page));
      game.wait(1);
      if (game.isVisible("friend_hero_info/img_horse/img_text")) continue;
      for (const char* part : {"img_zhaoshi1", "img_weapon", "img_horse", "pnl_yuanfen"}) {
        game.tap(std::string("friend_hero_info/") + part);
        game.wait(0.5);
        // The part's preview lies above the lineup.
        ASSERT_EQ(game.findAll("popup").size(), 2U) << part;
        game.tap("popup/btn_close");
        game.wait(0.5);
      }
      game.tap("friend_hero_info/btn_close");
      game.wait(0.5);
      return;
    }
    game.tap("friend_hero_info/btn_close");
    game.wait(0.5);
  }
  ADD_FAILURE() << "no competitor rides a mount";
}

JOURNEY(AVeteranCatchesTrainsAndPassesOnMounts, Lord::kVeteran) {
  game.enterGame();
  game.realm().editCharacter([&](const realm::Character& me) {
    const realm::Record troop = me.troops().child(1);
    me.horses().get(troop["horse"]).set({{"level", 5}, {"exp", 0}, {"train_number", 0}});
    me.troops().child(2).set("horse", 0);
  });
  // The rivals' first troops ride.
  game.realm().editWorld([](realm::World& world) {
    for (const realm::Character& rival : world.rivals()) {
      rival.troops().child(1).set("horse", rival.add(ObjectType::kHorse, 1)["id"]);
    }
  });
  game.relogin("main");
  signIn(game);

  // The catching tab: catch the offer, then refresh it for ingots.
  tapAll(game, {"sv_buttons_2/btn_4", "btn_page2"});
  game.until("pnl_2/btn_catch");
  const std::size_t owned = game.player().horse.data.size();
  tapAndAwait(game, "pnl_2/btn_catch", [&] { return game.player().horse.data.size() > owned; });
  const Amount ingots = game.player().role.stone;
  tapAll(game, {"pnl_2/btn_refresh"});
  if (game.isVisible("messagebox/btn_ok")) game.tap("messagebox/btn_ok");
  game.until("the refresh", [&] { return game.player().role.stone < ingots; });
  EXPECT_TRUE(game.isVisible("pnl_2/btn_catch"));

  // The first mount: training for silver and ingots, a talent opened and re-rolled, its base attribute changed.
  tapAll(game, {"btn_page1", "sv_items/pnl_item/btn_train"});
  game.until("horse_train");
  const auto mount = firstMount(game);
  tapAndAwait(game, "btn_train", [&] { return mount->data.train_number == 1; });
  tapAndAwait(game, "btn_train_gold", [&] { return mount->data.train_number == 2; });
  tapAll(game, {"btn_talent"});
  awaitPopup(game, "horse_talent");
  tapAndAwait(game, "horse_talent/btn_activate", [&] { return mount->data.genius2 > 0; });
  tapAll(game, {"horse_talent/cb_1_0"});
  const int freeRerolls = game.player().role.horse_genius_reset;
  tapAndAwait(game, "horse_talent/btn_reset_free", [&] { return game.player().role.horse_genius_reset > freeRerolls; });
  EXPECT_GT(mount->data.genius2, 0);
  if (game.find("horse_talent/btn_change").isEnabled()) {
    const int type = mount->data.horse_id;
    tapAll(game, {"horse_talent/btn_change", "messagebox/btn_ok"});
    game.until("the change", [&] { return mount->data.horse_id != type; });
  }
  tapAll(game, {"horse_talent/btn_close_1"});
  game.wait(0.5);
  tapAll(game, {"btn_close"});
  game.until("horse");

  // Feeding, and an inheritance from a spare mount of a higher level.
  tapAll(game, {"sv_items/pnl_item/btn_feed", "cb_S"});
  const int fedLevel = mount->level();
  const Amount fedExp = mount->data.exp;
  tapAndAwait(game, "btn_ok", [&] { return mount->level() != fedLevel || mount->data.exp != fedExp; });
  tapAll(game, {"btn_cancel"});
  game.until("horse");
  tapAll(game, {"sv_items/pnl_item/btn_inherit", "ImageView_1578_0", "cb_selected", "btn_ok"});
  game.until("horse_inherit");
  const std::size_t beforeInheriting = game.player().horse.data.size();
  tapAll(game, {"btn_ok"});
  EXPECT_EQ(awaitMessage(game), "传承成功！");
  EXPECT_EQ(game.player().horse.data.size(), beforeInheriting - 1);
  tapAll(game, {"btn_close"});
  game.until("horse");

  // Two spare mounts released for merit.
  const Amount merit = game.player().role.honour;
  tapAll(game, {"btn_free", "cb_selected", "cb_selected[2]", "btn_ok", "messagebox/btn_ok"});
  closeRewards(game);
  EXPECT_GT(game.player().role.honour, merit);

  // On the lineup: a mount put on the second troop, changed through its info, then fed and trained from there.
  tapAll(game, {"bottom/btn_2", "pnl_head_2", "img_horse", "cb_selected", "btn_ok"});
  game.until("the mount", [&] { return game.player().troops.at(2)->data.horse > 0; });
  const int placed = game.player().troops.at(2)->data.horse;
  tapAll(game, {"img_horse", "horse_info/btn_change", "cb_selected[2]", "btn_ok"});
  game.until("the change", [&] { return game.player().troops.at(2)->data.horse != placed; });
  const auto ridden = game.player().horse.getHorseById(game.player().troops.at(2)->data.horse);
  const Amount ridingExp = ridden->data.exp + ridden->level() * 1'000'000;
  tapAll(game, {"img_horse", "horse_info/btn_feed", "sv_skills/pnl_cell"});
  tapAndAwait(game, "btn_ok", [&] { return ridden->data.exp + ridden->level() * 1'000'000 != ridingExp; });
  tapAll(game, {"btn_cancel"});
  game.until("hero_info");
  const int trainings = ridden->data.train_number;
  tapAll(game, {"img_horse", "horse_info/btn_train"});
  tapAndAwait(game, "btn_train", [&] { return ridden->data.train_number > trainings; });
  tapAll(game, {"btn_close"});
  game.until("hero_info");

  // In the arena, a competitor's lineup.
  tapAll(game, {"bottom/btn_5", "contend/pnl_2"});
  game.until("pnl_own");
  lookAtACompetitor(game);

  const std::string left = mounts(game);
  game.relogin();
  EXPECT_EQ(mounts(game), left);
}

}  // namespace
}  // namespace tripod
