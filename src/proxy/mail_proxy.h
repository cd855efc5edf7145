#pragma once

#include <optional>

#include "proxy/proxy.h"
#include "proxy/reward_claimed.h"
#include "shell/params/battle_params.h"

namespace tripod {

enum class MailType;

/// The mailbox has been fetched in the background.
struct MailRefreshed {
  static constexpr auto kMethod = "get_mail";
};

class MailProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Fetches the mailbox and sorts it, then opens it.
  void getList();
  /// Fetches it in the background, in the server's order.
  void refresh();
  /// Collects a mail's reward: marks the mail, and posts `RewardClaimed`.
  void getReward(int id);
  /// Fetches a report's fight and hands on what the battle screen replays it with, from the reader's side.
  void getLogResult(int id, MailType type, std::function<void(const BattleParams&)> fetched);
};

}  // namespace tripod
