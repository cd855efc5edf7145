#pragma once

namespace tripod {

class Client;

/// The lord's stratagems: slots and draws, their upgrade and their picker.
void registerStratagems(Client& client);

}  // namespace tripod
