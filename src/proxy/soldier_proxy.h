#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about soldiers.
class SoldierProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("soldier.getList"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
