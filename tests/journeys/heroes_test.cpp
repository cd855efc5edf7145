#include "journeys/journey.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_items.h"

namespace tripod {
namespace {

void tapAll(Game& game, std::initializer_list<const char*> controls) {
  for (const char* control : controls) {
    game.until(control, [&] { return game.canTap(control); });
    game.tap(control);
  }
}

void untilText(Game& game, const char* label, const std::string& text) {
  game.until(label, [&] { return game.isVisible(label) && game.text(label) == text; });
}

JOURNEY(HeroesGrowFromTheHeroList, Lord::kVeteran) {
  game.login();
  tapAll(game, {"sv_buttons_2/btn_1", "btn_page1", "btn_hire", "btn_exit"});
  tapAll(game, {"btn_sell", "hero_sell/btn_dec", "hero_sell/btn_sell", "get_item/btn_close"});

  tapAll(game, {"btn_page2", "btn_god"});
  game.until("hero_enchant");
  for (const char* step : {"7/9", "8/9", "9/9"}) {
    tapAll(game, {"btn_ok"});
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
  tapAll(game, {"btn_close"});
  game.until("hero_foster");
  tapAll(game, {"btn_close"});
  game.until("hero_list");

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
