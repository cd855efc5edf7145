#pragma once

#include <optional>

#include "proxy/proxy.h"
#include "shell/params/battle_params.h"

namespace tripod {

enum class MailType;

/// The mailbox has been fetched in the background.
struct MailRefreshed {
  static constexpr auto kMethod = "get_mail";
};

/// A mail's reward has been collected, and the mail marked. The mailbox shows the gains, and so does the home screen
/// when the reply finds the player there; elsewhere nothing shows.
struct MailRewardTaken {
  static constexpr auto kMethod = "get_reward";
  /// None when the reply carries no gains list.
  std::optional<DisplayItems> items_list;
};

class MailProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Fetches the mailbox and sorts it, then opens it.
  void getList();
  /// Fetches it in the background, in the server's order.
  void refresh();
  /// Collects a mail's reward.
  void getReward(int id);
  /// Fetches a report's fight and hands on what the battle screen replays it with, from the reader's side.
  void getLogResult(int id, MailType type, std::function<void(const BattleParams&)> fetched);
};

}  // namespace tripod
