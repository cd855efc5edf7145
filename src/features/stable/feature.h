#pragma once

namespace tripod {

class Client;

/// The stable with its catching tab, and the screens that feed, train, pass on and pick mounts.
void registerStable(Client& client);

}  // namespace tripod
