#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about heroes.
class HerosProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("hero.getList"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
