#pragma once

#include "base/random.h"
#include "support/game.h"

namespace tripod {

/// The seeds of a test's trials. TRIPOD_SEED names the first and TRIPOD_TRIALS their number, for the long form and for
/// repeating a failure. Each of `shards` tests takes its share, so that they run side by side.
std::vector<int> trialSeeds(int usualCount, int shard, int shards);

/// Every widget that a touch at its centre would reach.
std::vector<Widget*> reachableWidgets(const Game& game);

bool isOnLoginRoad(const Game& game);

/// Fails the test unless the busy overlay leaves by itself and the player can reach the bare home screen by touches.
/// Failures on the login road are dead ends by design: from there a restart has to do.
void expectAWayHome(Game& game, Random& random);

}  // namespace tripod
