#pragma once

namespace tripod {

class Client;

/// The chat room.
void registerChat(Client& client);

}  // namespace tripod
