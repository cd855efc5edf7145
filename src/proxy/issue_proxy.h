#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about the collection codex.
class IssueProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("issue.get"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
