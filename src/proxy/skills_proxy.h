#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about moves.
class SkillsProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("skills.getList"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
