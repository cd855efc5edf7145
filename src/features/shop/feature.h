#pragma once

namespace tripod {

class Client;

/// The shop, the top-up screen and the VIP screen.
void registerShop(Client& client);

}  // namespace tripod
