#pragma once

namespace tripod {

class Client;

/// The ring contest.
void registerRing(Client& client);

}  // namespace tripod
