#pragma once

#include "base/scope.h"

namespace tripod {

class Client;

// The one-key actions over every troop. Each asks first, sends on the player's answer and tells how it went while
// `scope` lasts.

/// Enhances every worn piece with silver.
void askEnchantAll(Client& client, const Scope& scope);
/// Trains every mount that a hero rides, with silver or ingots.
void askTrainAllMounts(Client& client, const Scope& scope);

}  // namespace tripod
