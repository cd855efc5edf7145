/*
 * Offers the registration of the callback battle screen to callers.
 */
#pragma once

namespace tripod {

// Passed only by reference, so the name is enough here.
class Client;

void registerCallbackBattle(Client& client);

}  // namespace tripod
