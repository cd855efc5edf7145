#pragma once

namespace tripod {

class Client;

// The one-key actions over every troop. Each asks first and sends on the player's answer; the reply tells how it went
// in a box, wherever the player is by then.

/// Enhances every worn piece with silver.
void askEnchantAll(Client& client);
/// Trains every mount that a hero rides, with silver or ingots.
void askTrainAllMounts(Client& client);

}  // namespace tripod
