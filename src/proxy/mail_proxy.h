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

  /// Fetches the mailbox and sorts it, then calls `fetched`.
  void getList(std::function<void()> fetched);
  /// Fetches it in the background, in the server's order.
  void refresh();
};

}  // namespace tripod
