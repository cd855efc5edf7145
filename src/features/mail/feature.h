#pragma once

namespace tripod {

class Client;

/// The mailbox with its battle reports.
void registerMail(Client& client);

}  // namespace tripod
