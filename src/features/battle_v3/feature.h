/*
 * Offers the registration of the queue battle screen to callers.
 */
#pragma once

namespace tripod {

class Client;

void registerQueueBattle(Client& client);

}  // namespace tripod
