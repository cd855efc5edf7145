#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// A gift code has been redeemed; the settings screen shows what it gave while it is current.
struct GiftCodeRedeemed {
  static constexpr auto kMethod = "cdk_get";
  DisplayItems data;
};

/// Redeems gift codes.
class CdkProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// The gains are applied wherever the player is, and shown only on the settings screen.
  void getCDK(const std::string& code);
};

}  // namespace tripod
