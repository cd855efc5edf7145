/*
 * Plays the movie in two movements with a battle between them. Events in the animation drive it:
 * one changes the scene, one starts the battle and one leads on to role creation, which the skip
 * button reaches directly.
 */
#include "features/login/movie_window.h"

#include "shell/params/movie_params.h"

#include <fmt/core.h>

#include "combat/opening_battle.h"
#include "engine/armature.h"
#include "shell/params/battle_params.h"

namespace tripod {
namespace {

constexpr int kBeforeBattle = 0;
constexpr int kAfterBattle = 1;

}  // namespace

void MovieWindow::create(const WindowParams&) {
  movie().onFrameEvent([this](const std::string& event) { onFrameEvent(event); });
  ui().onTap("btn_skip", [this] {
    movie().stop();
    windows().replaceWindow(kCreateRoleWindow);
  });
}

void MovieWindow::onEnter(const WindowParams& params) {
  hideBars();
  showScene(params.get<MovieParams>().scene);
  // On the first entry the armature has no movement yet, so 0 plays. Back from the battle it still
  // has one, and 1 plays.
  movie().play(movie().movement().empty() ? kBeforeBattle : kAfterBattle);
}

void MovieWindow::onFrameEvent(const std::string& event) {
  if (event == "frame_1") {
    showScene(2);
  } else if (event == "end1") {
    const BattleParams battle{.parent = kName, .result = combat::openingBattle(tables())};
    // `kKeep` is needed for the return: a new window would have an armature without a movement and
    // would start again from the first part.
    windows().replaceWindow(kBattleWindow, battle, Leave::kKeep);
  } else if (event == "end2") {
    after(0, [this] { windows().replaceWindow(kCreateRoleWindow); });
  }
}

void MovieWindow::showScene(int number) {
  ui().setImage("img_scene", fmt::format("images/movie_{}.png", number));
}

Armature& MovieWindow::movie() const {
  return find<Armature>("opening_movie");
}

}  // namespace tripod
