#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about the server's configuration.
class ConfigProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("config.get"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
