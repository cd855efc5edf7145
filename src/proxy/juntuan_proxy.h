#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about the legion.
class JunTuanProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("guild.getInfo"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
