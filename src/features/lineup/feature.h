#pragma once

namespace tripod {

class Client;

void registerLineup(Client& client);

}  // namespace tripod
