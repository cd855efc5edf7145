#pragma once

namespace tripod {

class Client;

/// The road from the logos to the home screen.
void registerLogin(Client& client);

}  // namespace tripod
