#pragma once

namespace tripod {

class Client;

/// The home screen and the settings.
void registerHome(Client& client);

}  // namespace tripod
