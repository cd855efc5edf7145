/*
 * Adds the mailbox window to the factory of the client's windows.
 */
#include "features/mail/feature.h"

#include "features/mail/mail_window.h"

namespace tripod {

void registerMail(Client& client) {
  client.get<WindowFactory>().add<MailWindow>();
}

}  // namespace tripod
