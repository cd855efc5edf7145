#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about the reward catalogues.
class RewardProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("reward.getInfo"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
