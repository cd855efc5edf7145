#pragma once

#include "support/game.h"

namespace tripod {

struct HelpNavRow;

/// The guide's step that is being played, if any.
const HelpNavRow* guideStep(const Game& game);

/// One move of a player who does as he is told: he touches the spot, and without one does what the screen asks for.
void obeyGuide(Game& game);

/// Obeys until the guide is over, and calls `beforeMove` before each move. Throws when a step does not end.
void followGuide(Game& game, const std::function<void(const HelpNavRow& step)>& beforeMove = {}, double pause = 0.4);

}  // namespace tripod
