#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about stratagems.
class MiceProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("mice.getList"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
