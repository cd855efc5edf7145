#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about the bag.
class ItemsProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("items.getList"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
