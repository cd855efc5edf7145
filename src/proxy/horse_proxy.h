#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about mounts.
class HorseProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("horse.getList"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
