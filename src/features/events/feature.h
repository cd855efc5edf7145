#pragma once

namespace tripod {

class Client;

/// The activity hall, the time-limited events and the rewards, with their pages.
void registerEvents(Client& client);

}  // namespace tripod
