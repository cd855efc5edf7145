#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The mailbox has been fetched in the background.
struct MailRefreshed {
  static constexpr auto kMethod = "get_mail";
};

class MailProxy final : public PROXY {
 public:
  explicit MailProxy(Client& client);

  /// Fetches the mailbox, sorts it and opens the mail screen.
  void getList();
  /// Fetches it in the background, in the server's order.
  void refresh();

 private:
  /// Ends at logout, so that a late reply stays out of the next account's mailbox.
  Scope login_;
};

}  // namespace tripod
