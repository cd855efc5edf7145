#pragma once

namespace tripod {

class Client;

void registerBattle(Client& client);

}  // namespace tripod
