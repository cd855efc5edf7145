#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// Fetches the server's messages for the marquee.
class FloatTextProxy final : public PROXY {
 public:
  using OnTexts = std::function<void(const std::vector<std::string>& texts)>;

  explicit FloatTextProxy(Client& client);

  /// Asks for the messages after the last one seen. `onTexts` also runs, with none, when the request fails.
  void read(OnTexts onTexts);

 private:
  std::int64_t index_ = 0;
};

}  // namespace tripod
