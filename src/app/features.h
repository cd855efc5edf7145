#pragma once

namespace tripod {

class Client;

/// Makes every feature's screens and popups known to the client.
void registerFeatures(Client& client);

}  // namespace tripod
