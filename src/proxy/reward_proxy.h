#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// A row of a reward catalogue has been claimed.
struct RewardClaimed {
  static constexpr auto kMethod = "get_reward";
  /// 0 when the reply names none.
  int catalog = 0;
  /// The gains, for the window that is current to show, where the reply of `get` has a list of them.
  std::optional<DisplayItems> items_list;
};

/// The requests about the reward catalogues.
class RewardProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("reward.getInfo"); }

  /// Claims the row with that id, for the login days and the home screen's gifts: the catalogue's record takes the
  /// reply's flags and its value. Its gains go with the notification: the home screen and the rewards window show them
  /// while current, and elsewhere they are only credited.
  void get(int id);
  /// Claims a row from a list page of its own: the record takes the reply's flags only, and keeps its value. Its gains
  /// are shown wherever the player is by then.
  void claim(int id);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void send(int id, bool withData);
  void storeClaim(const Reply& reply, bool withData);
};

}  // namespace tripod
