#pragma once

namespace tripod {

class Client;

void registerCamp(Client& client);

}  // namespace tripod
