#pragma once

namespace tripod {

class Client;

/// The hero list and what opens from it.
void registerHeroes(Client& client);

}  // namespace tripod
