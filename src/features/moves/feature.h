#pragma once

namespace tripod {

class Client;

/// The move list, the move upgrade screen and the move picker.
void registerMoves(Client& client);

}  // namespace tripod
