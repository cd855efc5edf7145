#pragma once

namespace tripod {

class Client;

/// The end of the login road, once the initial loads have answered: the home screen, its music and, for a newcomer, the
/// guide.
void enterHome(Client& client);

}  // namespace tripod
