#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about the campaign.
class MapProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("map.getInfo"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
