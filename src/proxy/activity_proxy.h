#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about the events.
class ActivityProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("activity.activity_info"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
