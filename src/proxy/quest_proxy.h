#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The requests about quests.
class QuestProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("quest.getInfo"); }
  /// Counts actions towards a daily quest, in the background, unless its reward has been claimed today.
  void update_daily(int catalog, int amount);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
