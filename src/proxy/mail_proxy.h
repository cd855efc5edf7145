#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The mailbox has been fetched in the background.
struct MailRefreshed {
  static constexpr auto kMethod = "get_mail";
};

class MailProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Fetches the mailbox, sorts it and opens the mail screen.
  void getList();
  /// Fetches it in the background, in the server's order.
  void refresh();
};

}  // namespace tripod
