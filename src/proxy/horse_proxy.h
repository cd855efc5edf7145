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
  enum class Payment { kSilver = 1, kIngots = 2 };
  /// What the player is told of a training.
  using Told = std::function<void(const std::string& outcome)>;

  using PROXY::PROXY;

  void create() override { load("horse.getList"); }
  /// Trains every ridden mount.
  void one_train(Payment type, Told told);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onOneTrainHandler(const Reply& reply, const Told& told);
};

}  // namespace tripod
