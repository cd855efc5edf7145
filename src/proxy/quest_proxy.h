#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about quests.
class QuestProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("quest.getInfo"); }

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
