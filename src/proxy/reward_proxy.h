#pragma once

#include "proxy/proxy.h"
#include "proxy/reward_claimed.h"

namespace tripod {

/// A list page's own claim has been answered, and its catalogue's flags taken; the page redraws.
struct RewardRowClaimed {};

/// The requests about the reward catalogues.
class RewardProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("reward.getInfo"); }

  /// Claims the row with that id, for the login days and the home screen's gifts: the catalogue's record takes the
  /// reply's flags and its value. Its gains go with "get_reward", which the screens that handle it show while current;
  /// elsewhere they are only credited.
  void get(int id);
  /// Claims a row from a list page of its own: the record takes the reply's flags only, and keeps its value. Its gains
  /// are shown wherever the player is by then.
  void claim(int id);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void storeClaim(const Reply& reply, bool withData);
};

}  // namespace tripod
