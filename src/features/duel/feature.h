#pragma once

namespace tripod {

class Client;

void registerDuel(Client& client);

}  // namespace tripod
