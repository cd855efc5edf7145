#pragma once

namespace tripod {

class Client;

/// The ladder war.
void registerLadderWar(Client& client);

}  // namespace tripod
