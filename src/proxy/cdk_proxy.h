#pragma once

#include "proxy/proxy.h"

namespace tripod {

struct GiftCodeRedeemed {
  static constexpr auto kMethod = "cdk_get";
  DisplayItems data;
};

/// Redeems gift codes.
class CdkProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void getCDK(const std::string& code);
};

}  // namespace tripod
