/*
 * Declares the call that registers the effect viewer with a client.
 */
#pragma once

namespace tripod {

class Client;

void registerEffectViewer(Client& client);

}  // namespace tripod
