#pragma once

#include "combat/lineup.h"
#include "common/popups/dialogue_overlay.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "features/battle/battle_window.h"
#include "model/player.h"
#include "model/role.h"
#include "support/game.h"

namespace tripod {

/// Stands in for a window that a battle returns to, and keeps what it was opened with.
template <const char* kWindowName>
class Caller final : public WINDOW {
 public:
  static constexpr auto kName = kWindowName;
  explicit Caller(Client& client) : WINDOW(client, kName, "brisko/parts/backdrop.json") {}

  WindowParams params;

 private:
  void onEnter(const WindowParams& given) override {
    given.acceptAny();
    params = given;
  }
};

inline constexpr char kAdventure[] = "adventure";

inline void tapThroughDialogue(Game& game) {
  game.until("lbl_text");
  while (game.get<DialogueOverlay>().display()) {
    game.wait(0.6);
    game.touch({320, 480});
  }
}

/// A veteran who has seen every hint, about to fight stage 1 with one hero against two armies of one. Every hero
/// deals 100 a blow, and the attacker strikes first.
class BattleTest : public testing::Test {
 protected:
  BattleTest() {
    game.enterGame();
    game.get<WindowFactory>().add<Caller<kAdventure>>();
    game.player().role.first_guide = FlagString(std::string(24, '1'));
    fight().map_id = 1;
    fight().baseInfo.att.square[0] = {hero(1000)};
    fight().baseInfo.def.square = {{{{hero(150)}, {hero(150)}, {}}}};
  }

  combat::HeroEntry hero(double health) const {
    combat::HeroEntry entry = combat::heroEntry(game.tables(), game.tables().BasicHeros[46], {health, 100, 0, 1, 1});
    entry.talent_skill.reset();
    return entry;
  }

  /// Takes that per cent of every front enemy's health.
  combat::StratagemEntry flood(int percent, int energy) const {
    combat::StratagemEntry entry = combat::stratagemEntry(game.tables().BasicMice[13], 1);
    entry.skill.effect1 = Effect::parse(std::to_string(percent));
    entry.skill.effect2 = {};
    entry.energy = energy;
    return entry;
  }

  combat::BattleRetval& fight() { return *params.result.retval; }
  const combat::Battlefield& field() const { return *game.get<BattleWindow>().battlefield(); }
  double health(int index) const { return field().heroes()[index].hp; }

  void open() {
    combat::numberHeroes(fight().baseInfo);
    game.open(kBattleWindow, params);
  }

  void untilSent(int reports) {
    game.until("the report", [&] { return game.network().count("map.save") >= reports; });
  }

  bool shows(const std::string& text) const { return game.tree().dump().find(text) != std::string::npos; }

  Game game;
  BattleParams params{.result = {combat::BattleRetval{}}};
};

}  // namespace tripod
