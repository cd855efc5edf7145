#pragma once

namespace tripod {

class Client;

/// The collection codex.
void registerCodex(Client& client);

}  // namespace tripod
