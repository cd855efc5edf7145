#pragma once

#include <optional>
#include <vector>

#include "proxy/proxy.h"

namespace tripod {

struct NoticeLoaded {
  static constexpr auto kMethod = "notice";
  /// Nothing when the server has no announcement.
  std::optional<std::vector<std::string>> notice;
};

/// Asks whichever server is current for its announcement.
class NoticeProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// For the start screen, which waits for the message: a request that fails for good counts as no announcement.
  void get();
  /// For the home screen.
  void get_realm();

 private:
  void request(std::function<void()> onGiveUp);
};

}  // namespace tripod
