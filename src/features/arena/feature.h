#pragma once

namespace tripod {

class Client;

/// The competition hub and the arena.
void registerArena(Client& client);

}  // namespace tripod
