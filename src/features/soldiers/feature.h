#pragma once

namespace tripod {

class Client;

/// The recruiting screen and the soldier type picker.
void registerSoldiers(Client& client);

}  // namespace tripod
