#pragma once

namespace tripod {

class Client;

/// The legion window, its pages and its popups.
void registerLegion(Client& client);

}  // namespace tripod
