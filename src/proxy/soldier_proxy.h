#pragma once

#include "proxy/proxy.h"

namespace tripod {

struct SoldiersHired {
  static constexpr auto kMethod = "hire";
};

struct VipQueueOpened {
  static constexpr auto kMethod = "openVipStamp";
};

struct HiringAccelerated {
  static constexpr auto kMethod = "accelerate";
};

/// The requests about soldiers.
class SoldierProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("soldier.getList"); }

  /// Recruits one batch of a soldier type.
  void hire(int id);
  /// Opens the second recruiting queue for good.
  void openVipStamp();
  /// Shortens the first queue's cool-down.
  void accelerate();

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
