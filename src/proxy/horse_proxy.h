#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The ridden mounts have been trained in one go, and `RoleHorse` rebuilt.
struct MountsTrained {
  static constexpr auto kMethod = "one_train";
};

/// The requests about mounts.
class HorseProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("horse.getList"); }
  /// Asks whether to pay in ingots or in silver, trains every ridden mount and tells the outcome.
  void one_train();

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onOneTrainHandler(const Reply& reply);
};

}  // namespace tripod
