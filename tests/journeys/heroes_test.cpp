/*
 * Takes a veteran through the hero list: hiring, selling, enchanting, fostering, fusing and
 * inheriting. The realm is first edited so that each of these has its materials, and the order
 * matters because all steps share the same heroes and items. At the end the client's own record is
 * compared with the one it gets after a new login.
 */
#include <fmt/core.h>

#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "journeys/journey.h"
#include "model/hero.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_items.h"

namespace tripod {
namespace {

// Waits for the words and not just the label, which may already be on screen with an older text.
// Visibility is tested first, so the text of a hidden label is not read.
void untilText(Game& game, const char* label, const std::string& text) {
  game.until(label, [&] { return game.isVisible(label) && game.text(label) == text; });
}

/// No advancement pills, the fragments of the first recipe's materials, and two free heroes above the troops' level.
void prepare(Game& game) {
  game.login();
  game.realm().editCharacter([&](const realm::Character& me) {
    me.items().child(kAdvancementPill).set("amount", 0);
    for (const int type : game.tables().BasicHeti[1].req_id) {
      // Slots of the recipe that hold no positive hero type are skipped. The others get exactly as
      // many fragments as the hero's row asks for.
      if (const HeroRow* row = type > 0 ? game.tables().BasicHeros.find(type) : nullptr) {
        me.items().child(row->item_id).set({{"item_id", row->item_id}, {"amount", row->number}});
      }
    }
    int level = 70;
    for (const realm::Record& hero : me.heros().children()) {
      // The first free hero gets level 70 and the second 71; level is then 72 and the rest are
      // left alone. Heroes in use are passed over without using up a level.
      if (level > 71 || me.isInUse(ObjectType::kHero, hero["id"])) continue;
      hero.set("level", level++);
    }
  });
  game.restart();
  game.login();
}

void fuseTheFirstRecipe(Game& game) {
  tapAll(game, {"btn_page3", "btn_merge"});
  game.until("hero_heti");
  tapAll(game, {"btn_compose", "hero_heti_confirm_wnd/btn_ok", "get_hero/btn_exit"});
  game.until("hero_list");
}

/// The first hero with the secret pill, then the second with the plain one, each from the donor that the picker
/// offers first.
void inheritWithEachPill(Game& game) {
  tapAll(game, {"btn_page0"});
  for (const auto& [row, pill] : {std::pair{1, "cb_item_2"}, {2, "cb_item_1"}}) {
    // The formatted string lives until the call returns, so the pointer stays valid throughout
    // tapAll.
    tapAll(game, {fmt::format("btn_inherit[{}]", row).c_str()});
    game.until("hero_inherit");
    // The first btn_ok confirms the donor, the second the inheritance with the chosen pill.
    tapAll(game, {"ImageView_1578_0", "cb_selected", "btn_ok", pill, "btn_ok"});
    untilText(game, "messagebox/lbl_msg", "传承成功！");
    tapAll(game, {"messagebox/btn_close", "btn_close"});
    game.until("hero_list");
  }
}

JOURNEY(HeroesGrowFromTheHeroList, Lord::kVeteran) {
  prepare(game);
  tapAll(game, {"sv_buttons_2/btn_1", "btn_page1", "btn_hire", "btn_exit"});
  tapAll(game, {"btn_sell", "hero_sell/btn_dec", "hero_sell/btn_sell", "get_item/btn_close"});

  tapAll(game, {"btn_page2", "btn_god"});
  game.until("hero_enchant");
  for (const char* step : {"7/9", "8/9", "9/9"}) {
    // prepare left no advancement pills, so each round goes through the purchase window before the
    // step can rise.
    tapAll(game, {"btn_ok", "item_buy/btn_ok", "btn_ok"});
    untilText(game, "lbl_step", step);
  }
  tapAll(game, {"btn_ok", "btn_exit"});
  game.until("hero_list");

  tapAll(game, {"btn_page0", "btn_foster", "btn_ok"});
  game.until("hero_foster_result");
  tapAll(game, {"btn_ok"});
  game.until("hero_foster");
  tapAll(game, {"cb_item_3", "btn_ok"});
  game.until("hero_foster_result");
  tapAll(game, {"btn_ok"});
  game.until("hero_foster");
  tapAll(game, {"btn_ok"});
  game.until("hero_foster_result");
  // The first two results were left with btn_ok; this one is left with btn_close, so both ways out
  // are played.
  tapAll(game, {"btn_close"});
  game.until("hero_foster");
  tapAll(game, {"btn_close"});
  game.until("hero_list");
  fuseTheFirstRecipe(game);
  inheritWithEachPill(game);
  EXPECT_FALSE(game.player().heros.getHerosByHeroId(game.tables().BasicHeti[1].hero_id).empty());
  EXPECT_EQ(game.network().count("hero.inherit"), 2);

  // Puts heroes, items, gold and honour into one string. If the client had reckoned any change
  // differently from the realm, the string would differ after the new login.
  const auto state = [&] {
    const Player& me = game.player();
    return Json{
        {"heros", me.heros.toJson()}, {"items", me.items.toJson()}, {"gold", me.role.gold}, {"honour", me.role.honour}}
        .dump();
  };
  const std::string left = state();
  game.relogin("hero_list");
  EXPECT_EQ(state(), left);
}

}  // namespace
}  // namespace tripod
