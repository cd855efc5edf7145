#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about equipment.
class EquipProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("equip.getList"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
