#pragma once

namespace tripod {

class Client;

/// Wires the native part to the screen and registers the features. Nothing is shown yet.
void wireClient(Client& client);

/// Opens the first screen, once the native part is ready.
void startClient(Client& client);

}  // namespace tripod
