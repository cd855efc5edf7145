#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about the camp.
class CampProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("camp.getInfo"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
