#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// The reply of `RewardProxy::get`.
struct RewardClaimed {
  static constexpr auto kMethod = "get_reward";
  /// 0 when the reply names none.
  int catalog = 0;
  DisplayItems items_list;
};

/// The requests about the reward catalogues.
class RewardProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("reward.getInfo"); }

  /// Claims the row with that id and leaves it to the current screen to show the gains.
  void get(int id);
  /// The same for a page: shows the gains, wherever the player is by then, and calls `onClaimed`.
  void claim(int id, std::function<void()> onClaimed);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void storeClaim(const Reply& reply);
};

}  // namespace tripod
