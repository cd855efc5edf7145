#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about the lineup.
class TroopsProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("troops.getList"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
