#include "journeys/pupil.h"

#include "common/guide/help_nav.h"
#include "data/guide_rows.h"

namespace tripod {
namespace {

constexpr double kSecondsForASpot = 15;
/// Enough for a battle.
constexpr double kSecondsForAFreeStep = 200;

/// What asks for a touch, from the topmost down. An error box is dismissed, which is harder on the guide than a retry.
constexpr const char* kPrompts[] = {
    "messagebox/btn_close", "dialogue",           "level_up_new/btn_go", "level_up/btn_share",
    "camp_get/btn_ok",      "get_item/btn_close", "get_hero/btn_exit",   "pnl_result/btn_close"};

void touch(Game& game, const Widget& widget) {
  game.touch(widget.worldBox().center());
}

}  // namespace

const HelpNavRow* guideStep(const Game& game) {
  return game.get<ccHelpNav>().current();
}

void obeyGuide(Game& game) {
  for (const char* prompt : kPrompts) {
    if (game.canTap(prompt)) return touch(game, game.find(prompt));
  }
  if (game.isVisible("help_nav/img_circle")) return touch(game, game.find("help_nav/img_circle"));
  if (game.isVisible("help_nav/img_finger")) return touch(game, game.find("help_nav/pnl_text"));
  if (game.window() == "soldier_select" && game.canTap("btn_close")) return touch(game, game.find("btn_close"));
  // The level's unlock popup may have led away from the campaign while a step that leaves the screen free waits for
  // it; the player goes back by the bottom bar.
  const HelpNavRow* step = guideStep(game);
  const bool awaitsCampaign = step && step->dialogue.empty() && step->command == "adventure";
  if (awaitsCampaign && game.window() != "adventure" && game.window() != "battle_v1_0" && game.canTap("bottom/btn_3")) {
    return touch(game, game.find("bottom/btn_3"));
  }
  if (game.window() == "adventure") {
    const auto height = [](const Widget* button) { return button->worldBox().center().y; };
    if (const auto buttons = game.findAll("btn_fight"); !buttons.empty()) {
      touch(game, *std::ranges::min(buttons, {}, height));
    }
  }
}

void followGuide(Game& game, const std::function<void(const HelpNavRow&)>& beforeMove, double pause) {
  int lastId = 0;
  double patience = 0;
  while (guideStep(game)) {
    // A copy, since `beforeMove` may restart the client.
    const HelpNavRow step = *guideStep(game);
    if (std::exchange(lastId, step.id) != step.id)
      patience = step.dialogue.empty() ? kSecondsForAFreeStep : kSecondsForASpot;
    if (patience < 0) throw DriverError(fmt::format("step {} does not end on \"{}\"", step.id, game.window()));
    if (beforeMove) beforeMove(step);
    obeyGuide(game);
    game.wait(pause);
    patience -= pause;
  }
}

}  // namespace tripod
